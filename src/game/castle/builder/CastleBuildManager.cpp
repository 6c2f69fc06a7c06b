/*
 * Runs the castle builder as a game state: each frame's update steps it through begin, run and
 * exit. Beginning lays the grid over the castle and remembers the saved castles as text; running
 * turns presses and drags into work for the grid cells. A change of the castle comes back through
 * its Changed event, which refreshes counts, score and cells and then saves. Leaving compares the
 * castles with the remembered text to decide on an upload. A flag in the save carries an upload
 * that is still owed over to a later visit.
 */
#include "game/castle/builder/CastleBuildManager.h"

#include "core/Json.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/builder/CastlePowerBarController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/builder/ItemVessel.h"
#include "game/castle/builder/MergeButton.h"
#include "game/castle/builder/MergePopup.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/screen/Screenshot.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/framework/ui/InputManager.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

namespace {

constexpr float MusicChangeSeconds = 3;

// Covers the whole castle record, not just the slot being edited. KeepEdits and UploadIfChanged
// compare this text with the one taken at the start of the visit.
std::string CastlesJson() {
    return ToJson(*SaveLoadManager::Instance->CurrentPlayerCastles);
}

} // namespace

DESCRIBE(CastleBuildManager) {
    FIELDS(Castle, _buildCanvas, _panel, _castlePowerBarController, _site, _buildingArea, _screenshot, _gridCell,
           GridCellsLayerMask);
    OPERATIONS(ContinueToKingdom);
}

// Narrower screens get a taller view, so that the castle still fits across. An aspect of 1.5 lies
// 0.375 of the way from 4:3 to 16:9, which gives 26 - 0.375 * 6 = 23.75.
float CastleBuildManager::CameraSize(float aspect) {
    return Lerp(26.0f, 20.0f, InverseLerp(4.0f / 3, 16.0f / 9, aspect));
}

void CastleBuildManager::OnCreate() {
    BuildManager = this;
}

void CastleBuildManager::OnUpdate() {
    // A merge halts the whole state, RunState included, so the cells' highlights are not refreshed
    // until it ends.
    if (!IsDisabled && !StateManager::Instance->MergeState) StepState(GameState::BeginBuilding);
}

void CastleBuildManager::BeginState() {
    // Leaves the state as it is while a transition runs, so none of the setup below happens twice
    // or halfway.
    if (TransitionManager::Instance->InTransition()) return;
    PopupManager::Instance->AlwaysOnlinePopup->ToggleAutoActive(
        FeatureManager::Instance->ShouldForceOnline(AlwaysOnlineLocation::CastleBuilding));
    AnalyticsManager::SendAnalyticsCastleBuildingStarted();
    AudioManager::Instance->PlayMusic(MusicType::BuildingMusic, MusicChangeSeconds);

    _buildCanvas->SetActive(true);
    // Must come before OnCastleChanged below: KeepEdits does nothing unless the state is Building.
    StateManager::Instance->Enter(GameState::Building);
    TransitionManager::Instance->OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);
    FrameCastle();
    if (Castle->GridCells.empty()) CreateGrid();
    // An empty text tells KeepEdits that the visit has no starting point yet. The text of the last
    // visit would otherwise be compared with this castle and could set the unsent flag.
    _startCastlesJson.clear();
    OnCastleChanged();

    // Taken after OnCastleChanged has written the castle into its slot once, so whatever opening
    // the builder does to the text does not count as the player's edit.
    _startCastlesJson = CastlesJson();
    _unsentAtStart = SaveLoadManager::Instance->GetValue(_unsentCastleKey, false);
    _startCastleSlot = PlayerData::Current().CurrentCastleBlueprint;
    _buildingStartTime = Clock::Now();

    _panel->ShowCastleSelections();
    _panel->SetCastleSelections(!TutorialManager::Instance->FirstTimeExperienceActive);
    _panel->ReopenInventory();
}

void CastleBuildManager::FrameCastle() {
    // The view is centred on the grid's last column, which leaves the right of the screen to the panel.
    constexpr Vec2 viewCentre{Castle::GridSizeX * (Castle::Width - 1) * 0.5f,
                              Castle::GridSizeY * Castle::Height * 0.5f};
    TransitionManager& transitions = *TransitionManager::Instance;
    const Vec2 position = Castle->Object().Position();
    // The grid is laid out at the castle's own size, whatever size the kingdom shows it at.
    Castle->Object().SetLocalScale(Vec2(1));
    transitions.OrderOffScreenCameraShift(position + viewCentre, CameraSize(transitions.MainCamera->Aspect()));
    // The cells are placed by offsets local to this object, so it has to sit exactly on the castle
    // for them to cover its rooms.
    _site->SetPosition(position);
    _site->SetActive(true);
}

void CastleBuildManager::CreateGrid() {
    for (const RoomGrid::Cell& room : Castle->Y_XRoomGrid) {
        auto* cell = _gridCell.Instantiate<CastleGridCell>(_site);
        cell->Initialize(*Castle, room->Y, room->X);
        Castle->GridCells.emplace_back(cell);
    }
    // Subscribed here because the grid is created once per castle. Done at each visit, every edit
    // would be handled several times over.
    Castle->Changed.Subscribe(this, &CastleBuildManager::OnCastleChanged);
    Castle->RoomRemoved.Subscribe(_panel.Get(), &InventoryController::ClearSelectedItems);
}

// The order matters. Stack counts and the power score are brought up to date first, because the
// grid cells use both to decide whether the item in hand can go there; with the old score they
// would judge by the budget before the edit. Saving comes last.
void CastleBuildManager::OnCastleChanged() {
    UpdateInventoryUsedCounts();
    UpdateCastlePowerScore();
    _panel->UpdateExistingCells();
    Castle->UpdateGridStatus();
    KeepEdits();
}

void CastleBuildManager::KeepEdits() {
    // The slot shares the cells that it held when the builder opened, but a cell filled since lives only in the grid
    // until it is copied. Copied and saved at each edit, the file holds the castle as the player last saw it, whether
    // the game then loses its focus, is closed or is killed.
    if (StateManager::Instance->CurrentState != GameState::Building) return;
    SaveCurrentCastle();
    SaveLoadManager::Instance->Save();
    // Compares with the start of the visit rather than the last edit, so building a room and
    // taking it away again clears the flag. A debt from an earlier visit keeps it set regardless.
    if (!_startCastlesJson.empty())
        SaveLoadManager::Instance->SetValue(_unsentCastleKey, _unsentAtStart || CastlesJson() != _startCastlesJson);
}

void CastleBuildManager::UpdateInventoryUsedCounts() {
    InventoryManager::Instance->RecountUsedItems(Castle->Y_XRoomGrid);
}

void CastleBuildManager::UpdateCastlePowerScore() {
    // Kept for the budget tests, which run for the grid cells at each refresh. It is as fresh as
    // the last call of this method, whereas CastlePower() scores the castle anew.
    _currentPowerScore = Castle->GetPowerScore();
    _castlePowerBarController->SetPower(_currentPowerScore, ResourceManager::Instance->GetMaxPowerScore());
}

void CastleBuildManager::RefreshMergeIcons() {
    Castle->ToggleRoomMergeIcons(true);
}

bool CastleBuildManager::GridCellsShouldBeVisible() const {
    return ItemVessel::ItemVesselRef->Function != UserFunction::None || _panel->CurrentlySelectedItem;
}

void CastleBuildManager::UpdateCurrentlyOverCell() {
    const Collider* collider = Physics::OverlapPoint(InputManager::TouchPositionInWorld(), GridCellsLayerMask);
    CurrentlyOverCell = collider ? collider->Object().Get<CastleGridCell>() : nullptr;
}

void CastleBuildManager::RunState() {
    if (StateManager::Instance->HasRequest())
        return StateManager::Instance->ChangeCurrentState(GameState::ExitBuilding);

    // Comes before the press is handled, which goes to this cell, and before the loop below, which
    // marks it as hovered.
    UpdateCurrentlyOverCell();
    if (Input::PointerWentDown()) HandlePress();

    const bool isDragging = ItemVessel::ItemVesselRef->Function != UserFunction::None;
    // Worked out after the press, which may have put an item in the hand, so the cells light up in
    // the same frame.
    const bool cellsVisible = GridCellsShouldBeVisible();
    for (CastleGridCell* cell : Castle->GridCells) {
        cell->CellsVisible = cellsVisible;
        cell->UpdateVisualAppearance(isDragging && cell == CurrentlyOverCell);
    }
}

void CastleBuildManager::HandlePress() {
    // Join buttons go first: a press that one of them takes must not also activate the cell
    // beneath it.
    for (MergeButton* button : Castle->Object().GetAllInChildren<MergeButton>())
        if (button->TryPress(InputManager::TouchPositionInWorld())) return;
    if (CurrentlyOverCell) CurrentlyOverCell->OnActivate();
}

int CastleBuildManager::CastlePower() const {
    return Castle->GetPowerScore();
}

void CastleBuildManager::RefreshGrid() {
    Castle->UpdateGridStatus();
}

void CastleBuildManager::Lock(bool locked) {
    ItemVessel::ItemVesselRef->IsDisabled = locked;
    IsDisabled = locked;
}

void CastleBuildManager::ContinueToKingdom() {
    // A repeated press while a change of state is pending is ignored, so the fade is not ordered
    // twice.
    if (StateManager::Instance->HasRequest()) return;
    SaveLoadManager::Instance->Save();
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
}

void CastleBuildManager::ExitState() {
    if (StateManager::Instance->NextState != NextGameState::ToKingdom || TransitionManager::Instance->InTransition())
        return;

    // The slot must hold the final cells before UploadIfChanged, which reads the saved record and
    // not the scene.
    SaveCurrentCastle();
    SaveLoadManager::Instance->Save();
    UploadIfChanged();
    AnalyticsManager::SendAnalyticsCastleBuilding(Clock::Now() - _buildingStartTime);
    StateManager::Instance->Enter(GameState::BeginKingdom);

    _panel->MergePopup->Close();
    _panel->SetDemolishMode(false);
    _panel->UnSelectAllItems();
    Castle->ShowInterior(false);
    _buildCanvas->SetActive(false);
    _site->SetActive(false);
    Object().SetActive(false);
    // Comes after the canvas and the grid are switched off, so that the shot shows the castle
    // without them.
    _screenshot->TakeShot();
}

void CastleBuildManager::SaveCurrentCastle() {
    CastleSaveLoader::Instance->SaveCastleToPlayerManager(PlayerData::Current().CurrentCastleBlueprint,
                                                          Castle->Y_XRoomGrid, Castle->CastleDirection);
}

void CastleBuildManager::MarkCastlesUnsent() {
    SaveLoadManager::Instance->SetValue(_unsentCastleKey, true);
}

void CastleBuildManager::UploadIfChanged() {
    const std::string json = CastlesJson();
    const bool unsent = SaveLoadManager::Instance->GetValue(_unsentCastleKey, false);
    // The slot number is compared separately because it belongs to the player's data, not to the
    // castle text: switching from slot 0 to slot 1 without an edit leaves the text equal, yet the
    // server needs to hear of it.
    if (!unsent && json == _startCastlesJson && PlayerData::Current().CurrentCastleBlueprint == _startCastleSlot)
        return;
    // The flag is cleared when the server has confirmed, so a failed upload leaves it set for the
    // next visit. The callback captures nothing, and so does not depend on the builder still being
    // open.
    CastlesToUpload([](bool stored) {
        if (stored) SaveLoadManager::Instance->SetValue(_unsentCastleKey, false);
    });
    AnalyticsManager::SendAnalyticsCastleChanged(Utility::CreateMD5(json));
}

bool CastleBuildManager::SufficientPowerScore(const BaseItemData& item) const {
    return SufficientReplacementPowerScore(item, 0);
}

bool CastleBuildManager::SufficientReplacementPowerScore(const BaseItemData& item, int existingScore) const {
    // The replaced item's score is given back first. With a maximum of 100 and 90 in use, an item
    // of 25 does not fit as an addition (10 < 25), but it fits in place of one that scores 15 (10
    // >= 10).
    return ResourceManager::Instance->GetMaxPowerScore() - _currentPowerScore >= item.PowerScoreCost - existingScore;
}

bool CastleBuildManager::CursorInBuildingArea() const {
    return _buildingArea->Bounds().Contains(InputManager::TouchPositionInWorld());
}

} // namespace tarnhold
