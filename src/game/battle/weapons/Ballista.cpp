/*
 * Supplies the shared weapon code with the ballista's ammunition template and list of flying
 * shots, both from its `WeaponKinds` row.
 */
#include "game/battle/weapons/Ballista.h"

#include "game/battle/weapons/WeaponKinds.h"

namespace tarnhold {

DESCRIBE(Ballista) {
    schema.Base<TowerWeaponBase>();
}

TowerWeaponBase::Ammunition Ballista::GetAmmunition() const {
    const WeaponKind& kind = *FindWeaponKind(TowerTopArmStatus::Ballista);
    return {kind.Ammunition, kind.Shots};
}

} // namespace tarnhold
