#include "game/framework/ui/EscapeButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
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

EscapeButton* EscapeButton::Heard() {
    if (_buttons.empty()) return nullptr;
    std::vector<SceneObject*> objects;
    for (EscapeButton* button : _buttons) objects.push_back(&button->Object());
    // A popup that opens under another must not answer for the one the player sees; a handler on nothing drawn,
    // such as a scene's own, comes after every drawn one.
    if (const SceneObject* top = Ui::Topmost(objects))
        for (EscapeButton* button : _buttons | std::views::reverse)
            if (&button->Object() == top) return button;
    return _buttons.back();
}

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
    if (!IsPressable || !Input::BackWentDown() || Heard() != this) return;
    // Otherwise the handler that this one uncovers could act on the same press.
    Input::Consume(InputKey::Back);
    if (KingdomIsIdle())
        PopupManager::Instance->ExitConfirmationPopup->ShowPopup();
    else
        OnPressed();
}

} // namespace tarnhold
