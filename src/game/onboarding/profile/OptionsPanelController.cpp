/*
 * Flips the options overlay between open and closed, giving the master panel and its background
 * blocker the same state. The panel joins the popup list at start, and opening it also sets up its
 * tabs.
 */
#include "game/onboarding/profile/OptionsPanelController.h"

#include "game/framework/player/PlayerData.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/onboarding/profile/PlayerProfileAndSettingsPanelController.h"

namespace tarnhold {

DESCRIBE(OptionsPanelController) {
    FIELDS(_optionsBGBlocker, _optionsMasterPanel, _playerProfilePanel);
    OPERATIONS(ToggleOptionsPanel);
}

void OptionsPanelController::OnStart() {
    if (UIMasterController::Instance) UIMasterController::Instance->AddPopup(*_optionsMasterPanel);
}

void OptionsPanelController::ToggleOptionsPanel(bool openSettings) {
    if (PlayerData::Current().InFirstTutorial()) return;
    // Read before the flip, so a hidden panel makes `opens` true.
    const bool opens = !_optionsMasterPanel->IsActiveSelf();
    if (!opens && KingdomStateManager::Instance) KingdomStateManager::Instance->KingdomController->UpdateTheme();
    if (opens && _playerProfilePanel) {
        _playerProfilePanel->Initialize();
        // The first `Initialize` selects the profile tab, and this then moves on to the settings.
        if (openSettings) _playerProfilePanel->OpenTab(PlayerProfileTabs::Settings);
    }
    _optionsMasterPanel->SetActive(opens);
    _optionsBGBlocker->SetActive(opens);
}

} // namespace tarnhold
