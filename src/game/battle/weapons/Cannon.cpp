/*
 * Picks the cannon's ammunition from its `WeaponKinds` row, which must exist because the lookup's
 * result is dereferenced unchecked.
 */
#include "game/battle/weapons/Cannon.h"

#include "game/battle/weapons/WeaponKinds.h"

namespace tarnhold {

DESCRIBE(Cannon) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Cannon::GetAmmunition() const {
    const WeaponKind& kind = *FindWeaponKind(TowerTopArmStatus::Cannon);
    return {kind.Ammunition, kind.Shots};
}

} // namespace tarnhold
