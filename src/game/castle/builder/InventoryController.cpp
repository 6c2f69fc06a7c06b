/*
 * Runs the builder's panel by keeping three things in step: the selected stack, the item in the
 * vessel and the open tab. A stack is chosen through `SelectStack`, a tab through
 * `SelectInventory`, which takes up the item last selected in that layer; both then update the
 * grid's status, the merge icons and the panel. Inventory events add cells or drop spent ones,
 * while replaced save records rebuild them all. Merging, orders and castle loading are handed to
 * other components, after the selection has been checked or cleared here.
 */
#include "game/castle/builder/InventoryController.h"

#include "engine/Widgets.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/ItemVessel.h"
#include "game/castle/builder/MergePopup.h"
#include "game/castle/builder/SettingsView.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/effects/ParticleAndSoundTool.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

namespace {

using enum InventoryItemType;

constexpr float MergeErrorSeconds = 3;

Castle& EditedCastle() {
    return *CastleBuildManager::BuildManager->Castle;
}

// The smaller of the two counts, so that a slot below it has a saved castle: 5 blueprints with 3
// saved castles give 3 slots.
int SlotCount() {
    const auto saved = static_cast<int>(SaveLoadManager::Instance->CurrentPlayerCastles->PlayerCastlesData.size());
    return std::min(PlayerData::Current().AmountOfCastleBlueprints, saved);
}

/// Why the stack cannot be merged now; nothing when it can.
std::optional<LocalizationKey> FindMergeObstacle(const InventoryCellController* stack) {
    // The first obstacle found is the one reported, so a missing forge hides the others. The null
    // check has to come before the catalogue is read. The button's look and its press both ask
    // here, which keeps them in agreement.
    if (!InventoryController::ForgeIsUnlocked()) return LocalizationKey::CastleInventoryErrorNoForge;
    if (!stack || !stack->CatalogueData().Mergeable()) return LocalizationKey::CastleInventoryNonMergeable;
    if (!stack->MergePossibleInStack()) return LocalizationKey::CastleInventoryErrorLessThan3;
    return std::nullopt;
}

bool TakesOrders(const RoomData& cell) {
    return cell.HasWeapon() || cell.IsGarrison();
}

} // namespace

DESCRIBE(InventoryTab) {
    FIELDS(Button, Shown, Content, EmptyHint);
}

DESCRIBE(InventoryController) {
    FIELDS(_tabs, _stackCell, _settingsView, _vessel, _buildingPanel, _itemName, _itemDescriptionText, _hint,
           _mergeButton, MergePopup, _demolishMarks, _castleSelectionGroup, _slotToggle);
    OPERATIONS(TabPressed, DemolishButtonPressed, MergeButtonPressed, ResetOrderablesQueue);
}

void InventoryController::OnCreate() {
    // Set before the cells are made, because each cell reads `InvController` when it first draws
    // itself.
    InvController = this;
    InventoryManager::Instance->StackAdded.Subscribe(this, &InventoryController::AddNewCell);
    InventoryManager::Instance->StacksChanged.Subscribe(this, &InventoryController::UpdateExistingCells);
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, &InventoryController::RebuildCells);
    RebuildCells();
}

void InventoryController::RebuildCells() {
    // Comes before the cells are destroyed, since letting go of the selection still refreshes
    // every cell in the list.
    if (CurrentlySelectedItem) UnSelectAllItems();
    // The list is emptied first, so it holds none of the cells while they are being destroyed.
    for (InventoryCellController* cell : std::exchange(UICells, {})) cell->Object().Destroy();
    for (const InventoryItemType type : ItemLayers)
        for (const auto& stack : InventoryManager::Data().Stacks(type)) AddNewCell(stack);
}

void InventoryController::AddNewCell(const std::shared_ptr<InventoryItem>& stack) {
    // A stack that the catalogue does not know gets no cell. The cells can therefore dereference
    // their catalogue data without a check.
    if (!stack->GetItemData()) return Log::Warning("The inventory holds an unknown {}", stack->ItemType);
    const InventoryTab& tab = _tabs.at(stack->ItemType);
    UICells.emplace_back(_stackCell.Instantiate<InventoryCellController>(tab.Content))->Initialize(stack);
    tab.EmptyHint->SetActive(false);
}

void InventoryController::UpdateExistingCells() {
    const auto hasRunOut = [](const InventoryCellController* cell) { return cell->ItemData->Quantity <= 0; };
    // The selection is dropped while its cell still exists, as this also clears the vessel, which
    // may hold the same stack.
    if (CurrentlySelectedItem && hasRunOut(CurrentlySelectedItem)) UnSelectAllItems();
    std::erase_if(UICells, [&](InventoryCellController* cell) {
        if (hasRunOut(cell)) cell->Object().Destroy();
        return hasRunOut(cell);
    });
    Refresh();
}

void InventoryController::Refresh() {
    UpdateVisualAppearanceInAllCells();
    for (const InventoryItemType type : ItemLayers)
        _tabs.at(type).EmptyHint->SetActive(InventoryManager::Data().Stacks(type).empty());
    UpdateOrderableItems();
    UpdateMergeButton();
    UpdateDescription();
}

void InventoryController::UpdateMergeButton() {
    const SpriteLook mergeLook = FindMergeObstacle(CurrentlySelectedItem) ? SpriteLook::Grey : SpriteLook::Normal;
    for (Image* image : _mergeButton->GetAllInChildren<Image>()) image->Look = mergeLook;
}

void InventoryController::UpdateDescription() {
    // The selected stack goes before the item in the vessel. That item may be one picked from the
    // castle, with no stack selected; if there is neither, the prompt and hint are shown.
    const auto& stack = CurrentlySelectedItem ? CurrentlySelectedItem->ItemData : _vessel->Item;
    const BaseItemData* item = stack ? stack->GetItemData() : nullptr;
    _itemName->Text = item ? item->GetLocalizedName() : Translate(LocalizationKey::CastleSelectItem);
    _itemDescriptionText->Text = item ? item->GetLocalizedDescription() : "";
    _hint->SetActive(!item);
}

void InventoryController::TabPressed(InventoryItemType type) {
    SetDemolishMode(false);
    // Leaves the vessel's item alone, so that the orders tab can still show the orders of what was
    // in hand.
    UnSelectInventory();
    if (type == SettingsItem)
        SelectNextOrderable();
    else
        SelectInventory(type);
}

void InventoryController::ReopenInventory() {
    // The orders tab depends on an item in hand, so the walls tab is opened in its place.
    SelectInventory(SelectedLayer == SettingsItem ? RoomBlockItem : SelectedLayer);
}

void InventoryController::SelectInventory(InventoryItemType type) {
    SelectedLayer = type;
    for (const auto& [layer, tab] : _tabs)
        for (SceneObject* object : tab.Shown) object->SetActive(layer == type);

    // The orders tab shows the orders of what is in hand already.
    if (type != SettingsItem) _vessel->Item = SelectedItems.ValueOr(type);
    const InventoryItem* item = _vessel->Item.get();
    // On the orders tab the kind of the item in hand decides: a garrison shows the rooms from
    // inside, a weapon from outside. With nothing in hand, the orders tab shows them from outside.
    const InventoryItemType shown = item ? item->ItemType : type;
    ShowInteriors = shown == RoomBlockItem || shown == InteriorItem;

    CastleGridCell::HideIndicator();
    CastleGridCell* cell = item ? item->GridCell.Get() : nullptr;
    // Only a weapon or a garrison is marked; another interior is taken in hand without a mark. The
    // earlier mark is hidden above in either case.
    if (cell && (shown == WeaponItem || shown == InteriorItem) && TakesOrders(cell->GetRoomData()))
        cell->SetIndicator();
    if (type == SettingsItem) _settingsView->Show(cell);

    EditedCastle().ShowInterior(ShowInteriors);
    EditedCastle().UpdateGridStatus();
    CastleBuildManager::BuildManager->RefreshMergeIcons();
    // Runs last, because the description and the merge button are drawn from the selection and the
    // vessel's item set above.
    UpdateExistingCells();
}

void InventoryController::SelectStack(InventoryCellController& cell) {
    // The old item has to go first: this call clears the very fields that are filled in below.
    UnSelectAllItems();
    SetDemolishMode(false);
    CurrentlySelectedItem = &cell;
    // A stack with none free is still selected, so its description shows, but the vessel stays
    // empty and there is nothing to place.
    if (cell.ThereIsEnoughItems()) {
        _vessel->CurrentlyDraggedItemController = &cell;
        _vessel->Item = cell.ItemData;
    }
    EditedCastle().UpdateGridStatus();
    CastleBuildManager::BuildManager->RefreshMergeIcons();
    Refresh();
}

void InventoryController::UnSelectInventory() {
    CurrentlySelectedItem = nullptr;
    _vessel->CurrentlyDraggedItemController = nullptr;
    _settingsView->Show(nullptr);
    EditedCastle().UpdateGridStatus();
    CastleBuildManager::BuildManager->RefreshMergeIcons();
    Refresh();
}

void InventoryController::UnSelectAllItems() {
    // Must run while the vessel still has its item, whose kind tells which entry of
    // `SelectedItems` to erase.
    _vessel->Unselect();
    _vessel->Item = nullptr;
    _vessel->Reset();
    CastleGridCell::HideIndicator();
    UnSelectInventory();
}

void InventoryController::ClearSelectedItems(const RoomData& cell) {
    // Cells are matched by the address of their room data, not by its contents, so an equal room
    // elsewhere keeps its selection. The entry stays in the map with a null item.
    for (auto& [layer, item] : SelectedItems)
        if (item && item->GridCell && &item->GridCell->GetRoomData() == &cell) item = nullptr;
}

InventoryCellController* InventoryController::CellOfBlocks(BlockMaterial material) const {
    for (InventoryCellController* cell : UICells) {
        const auto* blocks = cell ? dynamic_cast<const RoomBlockInventoryItem*>(cell->ItemData.get()) : nullptr;
        if (blocks && blocks->Material == material) return cell;
    }
    return nullptr;
}

InventoryCellController* InventoryController::CellToPlaceFrom(InventoryItemType type) const {
    for (InventoryCellController* cell : UICells)
        if (cell && cell->ItemData->ItemType == type && cell->ThereIsEnoughItems()) return cell;
    return nullptr;
}

bool InventoryController::MergeIsPossible() const {
    return MergePopup->MergeIsPossible();
}

bool InventoryController::MergeIsReady() const {
    return MergePopup->IsReady;
}

std::vector<CastleGridCell*> InventoryController::OrderableCells() const {
    const Castle& castle = EditedCastle();
    std::vector<CastleGridCell*> cells;
    for (const CastleRoomBase* room : castle.Rooms)
        for (CastleGridCell* cell : castle.GridCells)
            if (&cell->GetRoomData() == room->RoomData.get() && TakesOrders(*room->RoomData)) cells.push_back(cell);
    return cells;
}

void InventoryController::SelectNextOrderable() {
    // Collected anew on every press, since the castle may have changed since the last one.
    const std::vector<CastleGridCell*> cells = OrderableCells();
    if (cells.empty()) return;
    // The first press is about the marked room, if there is one.
    const auto marked = std::ranges::find(cells, CastleGridCell::SelectedCell.Get());
    // This still sees the tab that was open before the press. On later presses the orders tab is
    // already open, so the counter goes on instead of returning to the marked cell.
    if (SelectedLayer != SettingsItem && marked != cells.end())
        _currentOrderable = static_cast<size_t>(marked - cells.begin());
    // Also covers a castle that has lost rooms. With 3 cells and the third marked, the first press
    // shows index 2 and leaves the counter at 3, and the next press wraps to 0.
    if (_currentOrderable >= cells.size()) _currentOrderable = 0;

    // The item is selected before the tab opens, because `SelectInventory` keeps the vessel's item
    // for the orders tab and reads the grid cell from it.
    cells[_currentOrderable++]->SelectPriorityInventoryLayer(true);
    SelectInventory(SettingsItem);
}

void InventoryController::DemolishButtonPressed() {
    UnSelectAllItems();
    // Letting go of the selection does not change the mode, so this is a true toggle. Choosing a
    // tab or a stack turns the mode off.
    SetDemolishMode(!DemolishModeActive);
    // With nothing in hand there are no orders to show.
    if (SelectedLayer == SettingsItem) ReopenInventory();
}

void InventoryController::SetDemolishMode(bool on) {
    DemolishModeActive = on;
    for (SceneObject* mark : _demolishMarks) mark->SetActive(on);
}

void InventoryController::MergeButtonPressed() {
    if (const auto obstacle = FindMergeObstacle(CurrentlySelectedItem)) {
        PopupManager::Instance->ErrorMessagePopup->ShowPopup(*obstacle, MergeErrorSeconds);
        return;
    }
    // A word on why an earlier stack could not be merged would stand over the forge that this one opens.
    PopupManager::Instance->ErrorMessagePopup->ClosePopup();
    MergePopup->Open();
}

void InventoryController::UpdateVisualAppearanceInAllCells() {
    for (InventoryCellController* cell : UICells) cell->UpdateVisualAppearance();
}

void InventoryController::UpdateOrderableItems() {
    SetSettingsButton(!OrderableCells().empty());
}

void InventoryController::SetSettingsButton(bool on) {
    _tabs.at(SettingsItem).Button->Interactable = on;
}

void InventoryController::SetCastleToggleIsOn(int index) {
    const auto toggles = _castleSelectionGroup->Toggles();
    // An index outside the group, such as a slot without a toggle, changes nothing.
    if (index >= 0 && index < static_cast<int>(toggles.size()))
        toggles[static_cast<size_t>(index)]->SetOnSilently(true);
}

void InventoryController::ShowCastleSelections() {
    SceneObject& group = _castleSelectionGroup->Object();
    // Only the missing toggles are made, so calling this again does not subscribe twice: with 2
    // toggles and 4 slots it adds numbers 3 and 4.
    for (int number = static_cast<int>(_castleSelectionGroup->Toggles().size()) + 1; number <= SlotCount(); ++number) {
        auto* toggle = _slotToggle.Instantiate<Toggle>(&group);
        toggle->Object().SetName(fmt::format("Slot{}", number));
        toggle->Object().GetInChildren<Label>()->Text = std::to_string(number);
        toggle->OnTurnedOn.Subscribe(this, [this, number] { LoadPlayerCastle(number); });
    }
    int slot = 0;
    // Toggles beyond the slot count are hidden, not destroyed, and come back if the count grows.
    for (Toggle* toggle : _castleSelectionGroup->Toggles()) toggle->Object().SetActive(slot++ < SlotCount());
    SetCastleToggleIsOn(PlayerData::Current().CurrentCastleBlueprint);
}

void InventoryController::SetCastleSelections(bool interactable) {
    for (Toggle* toggle : _castleSelectionGroup->Toggles()) toggle->Interactable = interactable;
}

void InventoryController::LoadPlayerCastle(int slotNumber) {
    const int slot = slotNumber - 1;
    // Number 3 is slot 2. The current slot is refused too, so pressing its toggle neither saves
    // nor reloads.
    if (slot == PlayerData::Current().CurrentCastleBlueprint || slot < 0 || slot >= SlotCount()) return;
    // The castle being left is saved while `CurrentCastleBlueprint` still names its slot.
    CastleBuildManager::BuildManager->SaveCurrentCastle();
    PlayerData::Current().CurrentCastleBlueprint = slot;

    // Everything that refers to the old castle is let go before the new one is loaded: the item in
    // hand, the remembered item of each layer and the place in the orders queue.
    UnSelectAllItems();
    SelectedItems.clear();
    ResetOrderablesQueue();
    // A whole castle comes and goes here, without the dust and noise of building each room.
    ParticleAndSoundTool::IsActive = false;
    CastleSaveLoader::Instance->LoadCastleFromPlayerManager(slot, EditedCastle(), /*clone=*/false);
    // Effects stay off until this callback, which turns them on and then reopens the panel on the
    // new castle. Nothing is in hand by then, so an open orders tab gives way to the walls tab.
    Delay(0, [this] {
        ParticleAndSoundTool::IsActive = true;
        ReopenInventory();
    });
}

bool InventoryController::CursorInBuildingView() const {
    return _buildingPanel->Contains(InputManager::TouchPosition());
}

} // namespace tarnhold
