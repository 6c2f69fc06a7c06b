/*
 * Hands the shared weapon code the trebuchet's projectile template and flying list, as its row in
 * `WeaponKinds` names them.
 */
#include "game/battle/weapons/Trebuchet.h"

#include "game/battle/weapons/WeaponKinds.h"

namespace tarnhold {

DESCRIBE(Trebuchet) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Trebuchet::GetAmmunition() const {
    const WeaponKind& kind = *FindWeaponKind(TowerTopArmStatus::Trebutchet);
    return {kind.Ammunition, kind.Shots};
}

} // namespace tarnhold
