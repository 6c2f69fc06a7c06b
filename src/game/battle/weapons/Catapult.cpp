/*
 * Tells the shared weapon code which projectile a catapult loads and which castle list holds it in
 * flight.
 */
#include "game/battle/weapons/Catapult.h"

#include "game/battle/weapons/WeaponKinds.h"

namespace tarnhold {

DESCRIBE(Catapult) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Catapult::GetAmmunition() const {
    const WeaponKind& kind = *FindWeaponKind(TowerTopArmStatus::Catapult);
    return {kind.Ammunition, kind.Shots};
}

} // namespace tarnhold
