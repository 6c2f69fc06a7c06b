/*
 * Shows and hides a group of objects together, if the player has the required unlock. Clicked
 * decides between open and closed, ActionToControlledElements may first close other panels, and
 * SetActiveStatusToAllElements announces the change and applies it. UIMasterController, with which
 * the button enlists, closes it through that last step directly.
 */
#include "game/framework/ui/PanelControlButton.h"

#include "game/framework/ui/UIMasterController.h"

namespace tarnhold {

DESCRIBE(PanelControlButton) {
    FIELDS(ElementsToControl, ActionToElements, CloseOtherPanelsWhenActive, CloseOnEmptyClick, _requiredUnlock,
           _buttonIsLockedImage);
    OPERATIONS(Clicked, ActionToControlledElements, SetActiveStatusToAllElements);
}

void PanelControlButton::OnEnable() {
    StartRoutine(TryToEnlist());
    UpdateButton();
}

// The button may be enabled before a controller exists, so this waits a frame at a time. The flag
// lets it enlist once, however often it is enabled.
Routine PanelControlButton::TryToEnlist() {
    while (!UIMasterController::Instance) co_await EndOfFrame();
    if (std::exchange(_enlistThis, false)) UIMasterController::Instance->PanelControlButtons.emplace_back(this);
}

bool PanelControlButton::IsUnlocked() const {
    // None is settled without asking. For the others value() throws while there is no answer, so
    // UpdateButton checks for one first.
    return _requiredUnlock == Unlock::None || HasUnlock(_requiredUnlock).value();
}

void PanelControlButton::UpdateButton() {
    // Until the kingdom's unlocks are known, the lock stays as it is.
    if (HasUnlock(Unlock::None).has_value() && _buttonIsLockedImage) _buttonIsLockedImage->SetActive(!IsUnlocked());
}

void PanelControlButton::Clicked() {
    if (!IsUnlocked()) return;
    const bool toggles = ActionToElements == UIAction::Toggle;
    ActionToControlledElements(toggles ? !AtLeastOneControlledElementIsOpen() : ActionToElements == UIAction::Open);
}

void PanelControlButton::ActionToControlledElements(bool open) {
    // This must come before the change, since it closes this button's own elements too once the
    // button has enlisted.
    if (CloseOtherPanelsWhenActive && !AtLeastOneControlledElementIsOpen() && UIMasterController::Instance)
        UIMasterController::Instance->CloseAllPanelControlButtons();
    SetActiveStatusToAllElements(open);
}

void PanelControlButton::SetActiveStatusToAllElements(bool open) {
    OnPanelsToggled(open);
    for (SceneObject* element : ElementsToControl)
        if (element) element->SetActive(open);
}

bool PanelControlButton::AtLeastOneControlledElementIsOpen() const {
    return !ElementsToControl.empty() && ElementsToControl.front() && ElementsToControl.front()->IsActiveSelf();
}

} // namespace tarnhold
