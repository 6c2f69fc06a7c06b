/*
 * Turns a driver's decisions into a firing request, which is the power, direction and input state
 * written to its castle. A request is replaced or cleared as a whole, so a refused shot leaves no
 * stale power behind. The castle must be assigned before any of this runs.
 */
#include "game/battle/drivers/PlayerAgentBase.h"

#include "game/battle/BattleManagerBase.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ActiveInteriorBase.h"

namespace tarnhold {

bool PlayerAgentBase::IsFighting() {
    return BattleManagerBase::Instance && BattleManagerBase::Instance->BattleState == BattleState::OnBattle;
}

void PlayerAgentBase::SwitchWeapon() {
    if (!IsFighting()) return;
    ClearFiringRequest();
    Castle->SwitchNextWeapon();
}

void PlayerAgentBase::ClearFiringRequest() {
    Castle->WeaponPower = 0;
    Castle->WeaponInputState = WeaponInputState::Idle;
}

void PlayerAgentBase::FireCurrentWeapon(float weaponPower, Vec2 weaponDirection) {
    const TowerWeaponBase* weapon = Castle->CurrentWeapon;
    if (!weapon) return;
    // The castle judges the pull from its own state, since weaponPower is not handed to these
    // checks.
    const bool isPulledTooLittle =
        (weapon->WeaponType == TowerTopArmStatus::Catapult && !Castle->CatapultHasEnoughPowerToFire()) ||
        (weapon->WeaponType == TowerTopArmStatus::Trebutchet && !Castle->TrebuchetHasEnoughPowerToFire());
    if (!weapon->IsCooledDown() || isPulledTooLittle) return ClearFiringRequest();

    // A lobbed weapon leaves the castle's direction as it was; an aimed one launches at power 1
    // whatever was passed.
    if (!weapon->IsLobbed()) Castle->WeaponDirection = weaponDirection;
    Castle->WeaponPower = weapon->IsLobbed() ? weaponPower : 1;
    Castle->WeaponInputState = WeaponInputState::Launch;
}

void PlayerAgentBase::UseInteriorAbility(ActiveInteriorBase* selectedInterior) {
    if (selectedInterior) selectedInterior->UseAbility();
}

} // namespace tarnhold
