#include "game/battle/elements/FireModifier.h"

#include "game/castle/items/ElementItemData.h"

namespace tarnhold {

FireModifier::FireModifier(const FireElementItemData& data)
    : ElementalModifier(&data, AudioType::SpecialAbilityActivatedFireElemental), _data(data) {}

void FireModifier::OnFireCollision(Projectile& origin, Projectile& other) {
    Explode(origin);
    Explode(other);
}

void FireModifier::Explode(Projectile& shot) const {
    Detonate(shot, {_data.AoEBaseDamage, _data.AoEDamageMinRadius, _data.AoEDamageMaxRadius, _data.AoELayerMask},
             {_data.BaseExplosionForce, _data.ExplosionMinRadius, _data.ExplosionMaxRadius, _data.ExplosionLayerMask});
}

} // namespace tarnhold
