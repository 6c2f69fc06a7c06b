#include "game/battle/elements/ArcaneModifier.h"

#include "game/battle/projectiles/Projectile.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/battle/spells/BlackHoleEffect.h"
#include "game/castle/items/ElementItemData.h"

namespace tarnhold {

ArcaneModifier::ArcaneModifier(const ArcaneElementItemData& data)
    : ElementalModifier(&data, AudioType::SpecialAbilityActivatedArcaneElemental), _data(data) {}

void ArcaneModifier::OnArcaneBubbleCollision(Projectile& origin, ArcaneBubble& bubble) {
    ShowBounce(origin);
    bubble.ChangeRemainingTime(_data.ArcaneBubbleDurationReduction);
    Consume(origin);
}

void ArcaneModifier::OnArcaneCollision(Projectile& origin, Projectile& other) {
    const Vec2 midpoint = (origin.Object().Position() + other.Object().Position()) / 2.0f;
    ShowBounce(origin);
    Consume(other);
    Consume(origin);
    BlackHoleEffect::Open(_data.VortexTemplate, *_data.MiniVortexItemData, midpoint, nullptr);
}

void ArcaneModifier::Implode(Projectile& shot) const {
    Detonate(shot, {_data.AoEBaseDamage, _data.AoEDamageMinRadius, _data.AoEDamageMaxRadius, _data.AoELayerMask},
             {-_data.BaseImplosionForce, _data.ImplosionMinRadius, _data.ImplosionMaxRadius, _data.ImplosionLayerMask});
}

} // namespace tarnhold
