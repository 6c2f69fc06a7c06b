#include "game/battle/weapons/Cannon.h"

#include "game/castle/Castle.h"

namespace tarnhold {

DESCRIBE(Cannon) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Cannon::GetAmmunition() const {
    return {AllObjectTemplates::CannonProjectile, &Castle::FlyingCannonProjectiles};
}

} // namespace tarnhold
