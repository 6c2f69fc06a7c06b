#include "game/framework/ui/EscapeButton.h"

#include "engine/input/Input.h"
#include "game/framework/popups/ExitConfirmationPopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/UIMasterController.h"

namespace tarnhold {
namespace {

bool KingdomIsIdle() {
    const UIMasterController* ui = UIMasterController::Instance;
    return ui && ui->GetUIState() == UIState::NoRestrictions && !ui->TogglePanelControlButtonIsActive() &&
           !ui->IsRestrictivePopups() && !PopupManager::Instance->PopupsOpen() &&
           StateManager::Instance->CurrentState == GameState::Kingdom;
}

} // namespace

DESCRIBE(EscapeButton) {
    FIELDS(_onPressed, _isBackground);
    OPERATIONS(OnPressed);
}

void EscapeButton::OnEnable() {
    _buttons.insert(_isBackground ? _buttons.begin() : _buttons.end(), this);
}

void EscapeButton::OnDisable() {
    std::erase(_buttons, this);
}

void EscapeButton::OnUpdate() {
    if (!IsPressable || _buttons.back() != this || !Input::BackWentDown()) return;
    // Otherwise the handler that this one uncovers could act on the same press.
    Input::Consume(InputKey::Back);
    if (KingdomIsIdle())
        PopupManager::Instance->ExitConfirmationPopup->ShowPopup();
    else
        OnPressed();
}

} // namespace tarnhold
