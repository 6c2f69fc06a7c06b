#include "game/battle/weapons/Trebuchet.h"

#include "game/castle/Castle.h"

namespace tarnhold {

DESCRIBE(Trebuchet) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Trebuchet::GetAmmunition() const {
    return {AllObjectTemplates::TrebuchetProjectile, &Castle::FlyingTrebuchetProjectiles};
}

} // namespace tarnhold
