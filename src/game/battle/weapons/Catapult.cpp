#include "game/battle/weapons/Catapult.h"

#include "game/castle/Castle.h"

namespace tarnhold {

DESCRIBE(Catapult) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Catapult::GetAmmunition() const {
    return {AllObjectTemplates::CatapultProjectile, &Castle::FlyingCatapultProjectiles};
}

} // namespace tarnhold
