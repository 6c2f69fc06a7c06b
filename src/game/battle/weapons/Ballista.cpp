#include "game/battle/weapons/Ballista.h"

#include "game/castle/Castle.h"

namespace tarnhold {

DESCRIBE(Ballista) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Ballista::GetAmmunition() const {
    return {AllObjectTemplates::BallistaProjectile, &Castle::FlyingBallistaProjectiles};
}

} // namespace tarnhold
