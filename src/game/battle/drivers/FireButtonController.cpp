/*
 * Keeps the fire button in step with the castle's current weapon. Each frame it finds the controls
 * for that weapon's kind, switches to them if the kind has changed, and then places the button by
 * the state of the pull.
 */
#include "game/battle/drivers/FireButtonController.h"

#include "engine/ui/Image.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/drivers/HumanPlayerAgent.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

DESCRIBE(FireButtonController::Controls) {
    FIELDS(FirepowerBar, FireButton);
}

DESCRIBE(FireButtonController) {
    FIELDS(_humanPlayerAgent, _controls);
}

// Shows one kind's resting place and hides the others. It also hands that place to the battle
// manager, from which OnUpdate and HumanPlayerAgent read the button's origin.
void FireButtonController::ActivateDesiredFireButton(TowerTopArmStatus kind) {
    _previousSelectedWeaponType = kind;
    for (const auto& [ownKind, controls] : _controls) {
        SceneObject& rest = *controls.FirepowerBar->Object().Parent();
        rest.SetActive(ownKind == kind);
        if (ownKind == kind) BattleManagerBase::Instance->FireButtonTransform = &rest;
    }
}

void FireButtonController::OnUpdate() {
    const Castle* castle = _humanPlayerAgent->Castle;
    const TowerWeaponBase* weapon = castle ? castle->CurrentWeapon.Get() : nullptr;
    const Controls* controls = weapon ? _controls.Find(weapon->WeaponType) : nullptr;
    if (!controls) return;
    // Has to come before FireButtonTransform is read below, or the button would rest at the former
    // kind's place.
    if (weapon->WeaponType != _previousSelectedWeaponType) ActivateDesiredFireButton(weapon->WeaponType);

    const bool isCharging = castle->WeaponInputState == WeaponInputState::Charging;
    const Vec2 rest = BattleManagerBase::Instance->FireButtonTransform->Position();
    const Vec2 touch = InputManager::TouchPosition();
    SceneObject& button = controls->FireButton->Object();
    controls->FirepowerBar->SetEnabled(isCharging);
    controls->FireButton->Look.Grey = !weapon->IsAlive() || !weapon->IsCooledDown();
    // Beyond the longest drag neither branch applies, so the button stays where it last was. For a
    // lobbed weapon it moves only sideways.
    if (!isCharging)
        button.SetPosition(rest);
    else if (InputManager::BattleDragDistance() < InputManager::MaxDragDistance())
        button.SetPosition({touch.x, weapon->IsLobbed() ? rest.y : touch.y});
}

} // namespace tarnhold
