/*
 * Resolves the hits of an arcane shot and supplies the reach and strength of its blast. The
 * collapse itself runs in the base class, which asks the selectors here for rooms and bodies and
 * the formulas for damage and pull. Selector and formula share the same maximum radius, so the
 * effect fades out where the search ends.
 */
#include "game/battle/elements/ArcaneModifier.h"

#include "engine/physics/Physics.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/battle/spells/BlackHoleEffect.h"
#include "game/castle/items/ElementItemData.h"

namespace tarnhold {

ArcaneModifier::ArcaneModifier(const ArcaneElementItemData& data)
    : ElementalModifier(&data, AudioType::SpecialAbilityActivatedArcaneElemental), _data(data) {}

void ArcaneModifier::OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble& bubble) {
    SpawnElementalBounceParticles(origin);
    bubble.ChangeRemainingTime(_data.ArcaneBubbleDurationReduction);
    Consume(origin);
}

// The midpoint is read before the shots are removed: shots at (2, 0) and (6, 4) leave a vortex at
// (4, 2). Consuming the other shot also spends its element, so its own answer to the same meeting
// does not add a second vortex.
void ArcaneModifier::OnArcaneCollision(Projectile& origin, Projectile& other) {
    const Vec2 midpoint = (origin.Object().Position() + other.Object().Position()) / 2.0f;
    SpawnElementalBounceParticles(origin);
    Consume(other);
    Consume(origin);
    auto* vortex = _data.VortexTemplate.Instantiate<BlackHoleEffect>();
    vortex->Initialize(*_data.MiniVortexItemData, nullptr);
    vortex->ActivateBlackHole(midpoint);
}

ElementalModifier::Colliders ArcaneModifier::ImplosionSelector(Vec2 origin) const {
    return Physics::OverlapCircle(origin, _data.ImplosionMaxRadius, _data.ImplosionLayerMask);
}

float ArcaneModifier::CalculateImplosionForce(Vec2 origin, Vec2 target) const {
    return Falloff(_data.BaseImplosionForce, _data.ImplosionMinRadius, _data.ImplosionMaxRadius,
                   Distance(origin, target));
}

ElementalModifier::Rooms ArcaneModifier::AoEDamagerSelector(Vec2 origin) const {
    return RoomsAround(origin, _data.AoEDamageMaxRadius, _data.AoELayerMask);
}

float ArcaneModifier::CalculateAoEDamage(Vec2 origin, Vec2 target) const {
    return Falloff(_data.AoEBaseDamage, _data.AoEDamageMinRadius, _data.AoEDamageMaxRadius, Distance(origin, target));
}

} // namespace tarnhold
