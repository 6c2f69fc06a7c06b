/*
 * Ties one square of the builder's grid to one room of the castle: it works out whether the item
 * in hand can go there, shows this, and turns a press into an edit. The status is computed when
 * the castle or the hand changes and is kept; the highlight and the press handling read the kept
 * value. Edits change the room's data first and then have the castle update itself, which
 * refreshes the cells in turn. The cell whose indicator is lit is shared by all cells, so that at
 * most one is lit.
 */
#include "game/castle/builder/CastleGridCell.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/builder/ItemVessel.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

using enum InventoryItemType;

InventoryController& Panel() {
    return *InventoryController::InvController;
}

ItemVessel& Vessel() {
    return *ItemVessel::ItemVesselRef;
}

} // namespace

DESCRIBE(CastleGridCell) {
    FIELDS(_animator, _indicator, _mark, _freeSprite, _takenSprite);
}

void CastleGridCell::HideIndicator() {
    if (SelectedCell) SelectedCell->_indicator->SetActive(false);
    SelectedCell = nullptr;
}

void CastleGridCell::SetIndicator() {
    HideIndicator();
    SelectedCell = this;
    _indicator->SetActive(true);
}

// Must run before anything else is called on the cell, since each room lookup goes through the
// castle and the two indices. The row comes first: row 2, column 3 is named "Cell23".
void CastleGridCell::Initialize(Castle& castle, int y, int x) {
    _castle = &castle;
    _y = y;
    _x = x;
    Object().SetName(fmt::format("Cell{}{}", y, x));
    Object().SetLocalPosition(Castle::CellOffset(y, x));
}

// Looks the room up each time instead of keeping a pointer, so the cell stays right when the
// castle is loaded with other rooms.
RoomData& CastleGridCell::GetRoomData() const {
    return *_castle->GetRoomData(_y, _x);
}

void CastleGridCell::UpdateGridStatus() {
    _status = ComputeStatus();
    _mark->Sprite = GetRoomData().HoldsItem(ReplacedLayer(Panel().SelectedLayer)) ? _takenSprite : _freeSprite;
    // Switches the highlight off at once, because during a merge the builder takes no step that
    // would do it. Switching it on is left to the builder's next step, which knows whether the
    // pointer is over the cell.
    if (_status != GridStatus::Buildable) UpdateVisualAppearance(false);
}

GridStatus CastleGridCell::ComputeStatus() const {
    const InventoryItemType layer = Panel().SelectedLayer;
    if (StateManager::Instance->MergeState || layer == SettingsItem || !CanAffordItemInHand(layer))
        return GridStatus::Empty;
    if (layer != RoomBlockItem) return HasLayer(layer) ? GridStatus::Buildable : GridStatus::Empty;
    // The last row takes no room block. It is Blocked rather than Empty so that a press there is
    // ignored, where a press on an Empty cell would drop the selected stack.
    if (_y == Castle::Height - 1) return GridStatus::Blocked;
    return _castle->Y_XRoomGrid.CanHoldRoomBlock(_y, _x) ? GridStatus::Buildable : GridStatus::Empty;
}

// A room block built on a tower top takes the place of the weapon there, so it is the weapon that
// marks the cell as taken and whose score is given back.
InventoryItemType CastleGridCell::ReplacedLayer(InventoryItemType layer) const {
    return layer == RoomBlockItem && GetRoomData().IsTowerTop() ? WeaponItem : layer;
}

bool CastleGridCell::CanAffordItemInHand(InventoryItemType layer) const {
    const InventoryCellController* carried = Vessel().CurrentlyDraggedItemController;
    // Moving an item within the castle costs nothing.
    if (!carried && Vessel().Item) return Vessel().Function == UserFunction::DragFromCastle;

    const InventoryCellController* stack = carried ? carried : Panel().CurrentlySelectedItem.Get();
    if (!stack || !stack->ThereIsEnoughItems()) return false;
    // An item dragged from the inventory is credited with what it would replace. A stack that is
    // merely selected is not, and has to fit the budget as a full addition.
    const int refund = carried ? _castle->GetPowerScore(ReplacedLayer(layer), _y, _x) : 0;
    return CastleBuildManager::BuildManager->SufficientReplacementPowerScore(stack->CatalogueData(), refund);
}

bool CastleGridCell::HasLayer(InventoryItemType layer) const {
    const RoomData& cell = GetRoomData();
    // Interiors and decorations need a room block other than the king's room. Room blocks
    // themselves are not tested here; the callers handle that layer beforehand.
    return layer == WeaponItem ? cell.IsTowerTop() : cell.IsRoomBlock() && !cell.IsKingsRoom();
}

void CastleGridCell::UpdateVisualAppearance(bool hovered) {
    _animator->SetBool("On", CellsVisible && _status == GridStatus::Buildable);
    _animator->SetBool("Hover", hovered);
}

void CastleGridCell::OnActivate() {
    if (_status == GridStatus::Blocked) return;
    InventoryController& panel = Panel();
    if (panel.DemolishModeActive) {
        Demolish();
    } else {
        // Picking up what the cell holds can change both the selection and this cell's status, so
        // the two are read after it and not before.
        TransmitDataToItemVessel();
        const InventoryCellController* stack = panel.CurrentlySelectedItem;
        if (_status == GridStatus::Buildable && stack && stack->ThereIsEnoughItems())
            Build(stack->ItemData->ItemType, stack->ItemData->Identifier());
        else if (_status == GridStatus::Empty && panel.SelectedLayer != SettingsItem)
            panel.UnSelectAllItems();
    }
    if (!Vessel().Item) panel.UnSelectAllItems();
}

// Takes one layer per press, from the contents down to the block: a room with a decoration and an
// interior needs three presses to vanish.
void CastleGridCell::Demolish() {
    for (const InventoryItemType layer : {DecorationItem, InteriorItem, WeaponItem})
        if (GetRoomData().HoldsItem(layer)) return Remove(layer, true);
    Remove(RoomBlockItem, true);
}

void CastleGridCell::TransmitDataToItemVessel() {
    const bool isMovable = RoomHasWeapon() || (GetRoomData().IsRoomBlock() && !RoomIsKingsRoom());
    if (!isMovable || PlayerData::Current().InFirstTutorial()) return;
    // Set before the grid refresh below, in which the cells allow a move within the castle by this
    // very value.
    Vessel().Function = UserFunction::DragFromCastle;
    if (!Vessel().CurrentlyDraggedItemController) SelectPriorityInventoryLayer(false);
    _castle->UpdateGridStatus();
}

// Selects the first layer that the cell holds. For a room with an interior and a decoration, that
// is the decoration while interiors are hidden; with `onlySelectable` set, decorations are passed
// over and it is the interior.
void CastleGridCell::SelectPriorityInventoryLayer(bool onlySelectable) {
    Panel().UnSelectInventory();
    // What the open tab lets the player see comes first.
    const auto layers = Panel().ShowInteriors ? std::array{WeaponItem, InteriorItem, DecorationItem, RoomBlockItem}
                                              : std::array{WeaponItem, DecorationItem, InteriorItem, RoomBlockItem};
    for (const InventoryItemType layer : layers)
        if (GetRoomData().HoldsItem(layer) && !(onlySelectable && layer == DecorationItem)) return Select(layer);
}

void CastleGridCell::Select(InventoryItemType layer) {
    auto item = InventoryItem::Make(layer, GetRoomData().GetInventoryItemIdentifier(layer));
    item->GridCell = this;
    Panel().SelectedItems[layer] = std::move(item);
    Panel().SelectInventory(layer);
}

// Tests neither stock nor budget; OnActivate does so through the status before it calls this. A
// room block is not checked for its place either, so the caller must know that the cell can hold
// one.
void CastleGridCell::Build(InventoryItemType layer, InventoryItemIdentifier item) {
    if (layer != RoomBlockItem && !HasLayer(layer)) return;
    Write(layer, item);
    _castle->UpdateCastle();
    if (layer != RoomBlockItem) Select(layer);
}

void CastleGridCell::Remove(InventoryItemType layer, bool updateCastle) {
    if (RoomIsKingsRoom()) return;
    if (layer == RoomBlockItem) {
        // Clears the whole room, so its interior and decoration go with the block.
        GetRoomData().Clear();
    } else {
        if (!HasLayer(layer)) return;
        Write(layer, {});
        HideIndicator();
        // The selected item describes what was just removed, so it must not stay behind for the
        // panel to use.
        Panel().SelectedItems.erase(layer);
    }
    if (updateCastle) _castle->UpdateCastle();
}

// `updateCastle` matters for a removal alone, where a caller can put off the update until its
// other changes are made. Building updates the castle in any case.
void CastleGridCell::Change(InventoryItemType layer, InventoryItemIdentifier item, bool updateCastle) {
    // Every empty kind is 0.
    if (item.Type == 0)
        Remove(layer, updateCastle);
    else
        Build(layer, item);
}

void CastleGridCell::Write(InventoryItemType layer, InventoryItemIdentifier item) {
    RoomData& cell = GetRoomData();
    switch (layer) {
    case RoomBlockItem:
        // Interior and decoration survive, so building another material over a room keeps its
        // contents.
        cell.ClearRetainInteriorAndDecoration();
        cell.RoomBlockType = RoomBlockType::RoomBlock;
        cell.BlockMaterial = static_cast<BlockMaterial>(item.Type);
        break;
    case InteriorItem:
        cell.RoomInterior = static_cast<RoomInterior>(item.Type);
        cell.InteriorTier = item.Tier;
        // The usage data belongs to one kind of interior. A new tier of the same kind keeps it;
        // another kind, or none, drops it.
        if (cell.InteriorUsageData && cell.InteriorUsageData->RoomInterior != cell.RoomInterior)
            cell.InteriorUsageData.reset();
        break;
    case WeaponItem:
        cell.ArmStatus = static_cast<TowerTopArmStatus>(item.Type);
        cell.WeaponTier = item.Tier;
        break;
    case DecorationItem:
        cell.Decoration = static_cast<Decoration>(item.Type);
        cell.DecorationTier = item.Tier;
        break;
    case SettingsItem: break;
    }
}

} // namespace tarnhold
