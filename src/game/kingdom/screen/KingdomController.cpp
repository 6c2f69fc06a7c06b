/*
 * Puts the themed island on the screen, keeps the lookup from building type to the building that
 * stands there, and opens the building a tap lands on. UpdateTheme swaps the whole island: the new
 * background's buildings fill BuildingLookup through RegisterBuilding,
 * ReadBuildingDataFromKingdomData then shows the saved state on them, and the canvas lists are
 * rebuilt after that. When the save records are replaced the island stays, and just the building
 * data, the lists and the master UI are brought up to date.
 */
#include "game/kingdom/screen/KingdomController.h"

#include "engine/input/Input.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/ui/InputManager.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/KingdomBuildingsListController.h"
#include "game/kingdom/panels/KingdomTaskListController.h"
#include "game/kingdom/screen/KingdomCanvasController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

DESCRIBE(KingdomController) {
    FIELDS(KingdomCanvasController);
}

void KingdomController::OnCreate() {
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, &KingdomController::OnRecordsReplaced);
}

void KingdomController::OnUpdate() {
    if (!Input::PointerWentDown() || blockTouch) return;
    const Vec2 point = InputManager::TouchPositionInWorld();
    // Where buildings overlap, the one registered first gets the tap, as the loop ends at the
    // first hit.
    for (const auto& [type, building] : BuildingLookup)
        if (building->IsTouchedAt(point)) return building->BuildingOpened();
}

void KingdomController::RegisterBuilding(BuildingController& building) {
    // A second building of the same type takes the place of the first.
    BuildingLookup[building.BuildingType] = &building;
}

BuildingController* KingdomController::GetBuilding(BuildingType type) const {
    BuildingController* building = BuildingLookup.ValueOr(type);
    if (!building) Log::Warning("BuildingType {} not registered to KingdomController", type);
    return building;
}

int KingdomController::BuiltBuildingQuantity() const {
    return static_cast<int>(
        std::ranges::count_if(BuildingLookup, [](const auto& entry) { return entry.second->IsBuilt(); }));
}

void KingdomController::UpdateTheme() {
    const IslandThemeData* theme = PlayerManager::Instance->CurrentThemeData;
    // _currentTheme starts as None, so the first real theme gets through. The same theme again
    // changes nothing, so the call can be repeated each time the kingdom is entered.
    if (!theme || theme->IslandTheme == _currentTheme) return;
    if (!Object().IsActive()) return; // Hidden buildings would not register; the kingdom's return asks again.
    Log::Info("UpdateTheme");

    CloseDialogsAndMenus();
    _currentTheme = theme->IslandTheme;
    if (_currentBackground) _currentBackground->Destroy();
    // Cleared before the new background is made: its buildings register while they come into
    // being, and clearing later would throw them out again.
    BuildingLookup.clear();
    _currentBackground = theme->KingdomBackground.Instantiate(&Object());
    ReadBuildingDataFromKingdomData();

    KingdomCanvasController->KingdomBuildingsListController->RebuildCards(/*destroyExisting=*/true);
    KingdomCanvasController->KingdomTaskListController->ReceiveDefaultBuilding();
    AudioManager::Instance->PlayMusic(MusicType::KingdomMusic, KingdomStateManager::MusicFadeTime);
}

void KingdomController::OnRecordsReplaced() {
    // Without an island there is nothing to refresh yet; the first UpdateTheme reads the record
    // itself.
    if (!_currentBackground) return;
    // What a dialog was about to build or to pay may not be so in the new record.
    CloseDialogsAndMenus();
    ReadBuildingDataFromKingdomData();
    KingdomCanvasController->KingdomBuildingsListController->RebuildCards(/*destroyExisting=*/true);
    KingdomCanvasController->KingdomTaskListController->ReceiveDefaultBuilding();
    UIMasterController::Instance->UpdateUI();
}

void KingdomController::CloseDialogsAndMenus() {
    if (BuildingPanelMasterController::Instance)
        BuildingPanelMasterController::Instance->ChangeStatus(BuildingMasterPanelStatus::Closed);
    UIMasterController::Instance->CloseAllPanelControlButtons();
}

void KingdomController::ReadBuildingDataFromKingdomData() {
    // Missing buildings are added to the record first, so that the loop reaches them too.
    KingdomManager::Instance->AddMissingBuildings();
    for (const BuildingData& saved : KingdomManager::KingdomData().Buildings) {
        if (BuildingController* building = BuildingLookup.ValueOr(saved.BuildingType))
            building->UpdateBuildingView();
        else
            Log::Warning("Unable to find building {} in themed island {}", saved.BuildingType, _currentTheme);
    }
}

void KingdomController::UpdateKingdomView() {
    for (const auto& [type, building] : BuildingLookup) building->UpdateBuildingView();
}

void KingdomController::CheckActiveJobStatusInBuildings() {
    for (const auto& [type, building] : BuildingLookup)
        if (building) building->CheckActiveJobStatus();
}

} // namespace tarnhold
