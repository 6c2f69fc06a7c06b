#include "game/kingdom/panels/KingdomListPanel.h"

#include "game/framework/player/PlayerData.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

DESCRIBE(KingdomListPanel) {
    schema.Base<PanelControllerBase>();
    OPERATIONS(ClosePanel);
}

void KingdomListPanel::Initialize() {
    PanelControllerBase::Initialize();
    if (UIMasterController::Instance) UIMasterController::Instance->UpdatesEverySecond.emplace_back(this);
}

void KingdomListPanel::OnEnable() {
    if (_initialize) Initialize();
    UpdateContent();
}

void KingdomListPanel::OnDisable() {
    // The button that opened the list blocked the island, and does not hear of the list's own close button.
    if (KingdomStateManager::Instance && KingdomStateManager::Instance->KingdomController)
        KingdomStateManager::Instance->KingdomController->BlockTouch(false);
}

void KingdomListPanel::ClosePanel() {
    if (!PlayerData::Current().InFirstTutorial()) Object().SetActive(false);
}

} // namespace tarnhold
