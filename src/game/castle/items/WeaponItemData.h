#pragma once

#include "engine/scene/Template.h"
#include "game/castle/items/BaseItemData.h"
#include "game/framework/effects/ParticleType.h"
#include "rules/ElementType.h"
#include "rules/TowerTopArmStatus.h"
#include "rules/WeaponTarget.h"

namespace tarnhold {

/// How one weapon's shots look when they carry one element.
struct WeaponElementalConfig {
    static void Describe(Schema<WeaponElementalConfig>& schema);

    tarnhold::ElementType ElementType = ElementType::Physical;
    Sprite ProjectileBaseSprite;
    ParticleType TrailParticle = ParticleType::None;
    /// Keeps the ordinary trail beside the element's.
    bool ShowNormalTrail = true;
};

/// One siege weapon of one tier.
class WeaponItemData final : public BaseItemData {
public:
    static void Describe(Schema<WeaponItemData>& schema);

    InventoryItemType ItemType() const override { return InventoryItemType::WeaponItem; }
    InventoryItemIdentifier Identifier() const override { return {Type, Tier}; }

    bool AvailableTarget(WeaponTarget target) const;
    /// Null when the weapon has no look for this element.
    const WeaponElementalConfig* GetElementalConfigOrDefault(ElementType element) const;

    TowerTopArmStatus Type = TowerTopArmStatus::NotArmed;
    int Tier = 1;
    /// What a tower top mounts: an object with a `TowerWeaponBase`.
    tarnhold::Template Template;
    float HP = 0;
    float AmmoGravity = 1;
    float AmmoMass = 1;
    /// Damage for each unit per second of a shot's speed.
    float AmmoImpactDamageMultiplier = 1;
    float AmmoLinearDrag = 0;
    float AmmoAngularDrag = 0;
    float ProjectileStartSpeed = 0;
    /// The random spread of a launch.
    float LaunchAngleDeviance = 0;
    float LaunchPowerDeviance = 0;
    /// Seconds between shots.
    float CoolDownTime = 0;
    /// The shortest drag that fires it by hand.
    float MinDragDistance = 0;
    std::vector<WeaponTarget> AvailableTargets;
    std::vector<WeaponElementalConfig> ElementalConfigs;

private:
    std::vector<Value> DescriptionValues() const override;
};

} // namespace tarnhold
