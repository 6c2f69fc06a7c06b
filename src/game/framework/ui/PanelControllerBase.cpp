/*
 * Gives panels their registration with UIMasterController, which then refreshes them, and the look
 * of their accept button.
 */
#include "game/framework/ui/PanelControllerBase.h"

#include "engine/Widgets.h"
#include "game/framework/ui/UIMasterController.h"

namespace tarnhold {

DESCRIBE(PanelControllerBase) {
    FIELDS(CardPanel, CardTemplate, IsRestrictivePanel, _acceptButton, _acceptButtonImage, _buttonIsActiveColor,
           _buttonIsDeActiveColor);
}

void PanelControllerBase::Initialize() {
    if (UIMasterController::Instance) UIMasterController::Instance->PanelControllers.emplace_back(this);
    // Cleared so that enabling the panel again does not register it twice.
    _initialize = false;
}

void PanelControllerBase::UpdateAcceptButtonStatus(bool buttonIsActive) {
    // The button must be set; only its image is optional.
    _acceptButton->Interactable = buttonIsActive;
    if (_acceptButtonImage) _acceptButtonImage->Tint = buttonIsActive ? _buttonIsActiveColor : _buttonIsDeActiveColor;
}

void PanelControllerBase::RebuildLayout() {
    // A panel without a card parent has nothing to lay out.
    if (CardPanel) CardPanel->Require<UiRect>().LayOutNow();
}

} // namespace tarnhold
