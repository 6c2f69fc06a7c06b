/*
 * Registers the data fields of the rooms that enchant ammunition. The fields build up in layers:
 * interior, then element, then fire, electric or arcane.
 */
#include "game/castle/items/ElementItemData.h"

#include "game/castle/items/SpellItemData.h"

namespace tarnhold {

DESCRIBE(ElementItemData) {
    schema.Base<InteriorItemData>();
    FIELDS(EffectActivationParticle, BounceParticle, ParticleVisualScale, ElementalSpriteOutlineThickness,
           ElementalSpriteOutlineColor, InteriorArrowColor, MinimumProjectileImpactTriggerVelocity);
}

// The two pairs of radii are separate, so the push and the damage can reach different distances.
DESCRIBE(FireElementItemData) {
    schema.Base<ElementItemData>();
    FIELDS(BaseExplosionForce, ExplosionMinRadius, ExplosionMaxRadius, ExplosionLayerMask, AoEBaseDamage,
           AoEDamageMinRadius, AoEDamageMaxRadius, AoELayerMask);
}

DESCRIBE(ElectricElementItemData) {
    schema.Base<ElementItemData>();
    FIELDS(CooldownStunAdditionInterior, CooldownStunAdditionWeapon, BounceForce, ElectricRandomSpeedMultiplier,
           ConductionDamage, ConductionRadius, ConductionLayerMask);
}

// Has its own implosion and damage fields; those of fire are not inherited, as both derive
// directly from the common element.
DESCRIBE(ArcaneElementItemData) {
    schema.Base<ElementItemData>();
    FIELDS(ArcaneBubbleDurationReduction, BaseImplosionForce, ImplosionMinRadius, ImplosionMaxRadius,
           ImplosionLayerMask, AoEBaseDamage, AoEDamageMinRadius, AoEDamageMaxRadius, AoELayerMask, MiniVortexItemData,
           VortexTemplate);
}

} // namespace tarnhold
