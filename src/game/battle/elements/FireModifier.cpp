/*
 * Supplies the reach and strength of a fire shot's blast, and the case of two fire shots meeting.
 * The base class applies the damage first and the push a frame later, both measured from the
 * bursting shot.
 */
#include "game/battle/elements/FireModifier.h"

#include "engine/physics/Physics.h"
#include "game/castle/items/ElementItemData.h"

namespace tarnhold {

FireModifier::FireModifier(const FireElementItemData& data)
    : ElementalModifier(&data, AudioType::SpecialAbilityActivatedFireElemental), _data(data) {}

// Each shot bursts at its own place and with its own mass, though both use this modifier's data.
// Both elements are spent at once, so the other shot's answer to the meeting does nothing.
void FireModifier::OnFireCollision(Projectile& origin, Projectile& other) {
    Burst(origin);
    Burst(other);
}

ElementalModifier::Colliders FireModifier::ExplosionSelector(Vec2 origin) const {
    return Physics::OverlapCircle(origin, _data.ExplosionMaxRadius, _data.ExplosionLayerMask);
}

float FireModifier::CalculateExplosionForce(Vec2 origin, Vec2 target) const {
    return Falloff(_data.BaseExplosionForce, _data.ExplosionMinRadius, _data.ExplosionMaxRadius,
                   Distance(origin, target));
}

ElementalModifier::Rooms FireModifier::AoEDamagerSelector(Vec2 origin) const {
    return RoomsAround(origin, _data.AoEDamageMaxRadius, _data.AoELayerMask);
}

float FireModifier::CalculateAoEDamage(Vec2 origin, Vec2 target) const {
    return Falloff(_data.AoEBaseDamage, _data.AoEDamageMinRadius, _data.AoEDamageMaxRadius, Distance(origin, target));
}

} // namespace tarnhold
