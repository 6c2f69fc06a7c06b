/*
 * Answers which targets a weapon accepts and how its shots look for an element, by searching the
 * lists in its data.
 */
#include "game/castle/items/WeaponItemData.h"

namespace tarnhold {

DESCRIBE(WeaponElementalConfig) {
    FIELDS(ElementType, ProjectileBaseSprite, TrailParticle, ShowNormalTrail);
}

DESCRIBE(WeaponItemData) {
    schema.Base<BaseItemData>();
    FIELDS(Type, Tier, Template, HP, AmmoGravity, AmmoMass, AmmoImpactDamageMultiplier, AmmoLinearDrag, AmmoAngularDrag,
           ProjectileStartSpeed, LaunchAngleDeviance, LaunchPowerDeviance, CoolDownTime, MinDragDistance,
           AvailableTargets, ElementalConfigs);
}

bool WeaponItemData::AvailableTarget(WeaponTarget target) const {
    // With an empty list the answer is false for every target.
    return std::ranges::find(AvailableTargets, target) != AvailableTargets.end();
}

const WeaponElementalConfig* WeaponItemData::GetElementalConfigOrDefault(ElementType element) const {
    // The first match wins if an element is listed twice. The pointer leads into ElementalConfigs
    // and holds only while that list is unchanged.
    const auto config = std::ranges::find(ElementalConfigs, element, &WeaponElementalConfig::ElementType);
    return config == ElementalConfigs.end() ? nullptr : &*config;
}

std::vector<Value> WeaponItemData::DescriptionValues() const {
    return {CoolDownTime, AmmoImpactDamageMultiplier, HP, ProjectileStartSpeed, AmmoMass};
}

} // namespace tarnhold
