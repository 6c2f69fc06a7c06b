/*
 * Turns a press, hold and release into carrying an item from the panel or from one castle cell to
 * another. `OnStartDrag` notes where the press began, `OnDrag` moves the picture, and `OnDrop`
 * makes the edit through the grid cells according to `Function`. `Item` is what is carried, while
 * `CurrentlyDraggedItemController` is the panel stack it comes from, if any. `Reset` ends the
 * gesture but keeps both, so a stack can be placed several times.
 */
#include "game/castle/builder/ItemVessel.h"

#include "engine/Widgets.h"
#include "engine/input/Input.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/items/BaseItemData.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

DESCRIBE(ItemVessel) {
    // A press is the builder's first: it finds the cell and picks up what is there.
    schema.UpdateOrder(1);
    FIELDS(_image);
}

void ItemVessel::Reset() {
    Function = UserFunction::None;
    _startingCell = nullptr;
    _image->Object().SetActive(false);
}

void ItemVessel::OnUpdate() {
    const StateManager& states = *StateManager::Instance;
    if (IsDisabled || states.MergeState || states.CurrentState != GameState::Building ||
        InventoryController::InvController->SelectedLayer == InventoryItemType::SettingsItem)
        return;
    if (Input::PointerWentDown()) OnStartDrag();
    if (Input::PointerHeld()) OnDrag();
    if (Input::PointerWentUp()) OnDrop();
}

void ItemVessel::OnStartDrag() {
    _startingCell = CastleBuildManager::BuildManager->CurrentlyOverCell;
    // A castle cell under the press takes precedence; a drag from the panel begins only on the
    // selected stack itself.
    if (!_startingCell && CurrentlyDraggedItemController && CurrentlyDraggedItemController->IsUnderPointer())
        Function = UserFunction::DragFromInventory;
}

void ItemVessel::OnDrag() {
    // A plain tap shows no picture, as it never counts as dragging.
    if (!Item || Function == UserFunction::None || !InputManager::Instance->UserIsDragging()) return;
    _image->Sprite = Item->GetItemData()->Icon;
    // Up and down within the panel, the finger is scrolling the list.
    const Vec2 way = glm::abs(Input::PointerPosition() - Input::PressPosition());
    // Over the panel, a move of 30 across and 10 down shows the picture, while 10 across and 30
    // down hides it until the pointer leaves the panel.
    _image->Object().SetActive(way.x > way.y || !InventoryController::InvController->CursorInBuildingView());
    _image->Frame().MoveToScreenPoint(InputManager::TouchPosition());
}

void ItemVessel::OnDrop() {
    const CastleBuildManager& builder = *CastleBuildManager::BuildManager;
    InventoryController& panel = *InventoryController::InvController;
    // Outside the building area the last cell may still be noted, so it is not taken as a target
    // there.
    CastleGridCell* target = builder.CursorInBuildingArea() ? builder.CurrentlyOverCell.Get() : nullptr;

    if (Function == UserFunction::DragFromCastle)
        DropFromCastle(target);
    else if (!target && !panel.CursorInBuildingView())
        panel.UnSelectAllItems();
    else if (target && Function == UserFunction::DragFromInventory)
        DropFromInventory(*target);

    // When the last free item has been placed, the stack stops supplying more: 3 owned and 3 in
    // the castle leave none.
    if (CurrentlyDraggedItemController && !CurrentlyDraggedItemController->ThereIsEnoughItems())
        CurrentlyDraggedItemController = nullptr;
    // Has to follow the drop, which still reads `Function` and `_startingCell`.
    Reset();
    builder.Castle->UpdateGridStatus();
    CastleBuildManager::BuildManager->RefreshMergeIcons();
}

void ItemVessel::DropFromCastle(CastleGridCell* target) {
    if (!Item || !_startingCell || target == _startingCell) return;
    // Decided before the item is taken out, since the removal can change what the grid allows.
    const bool isMove = target && target->Status() == GridStatus::Buildable;
    // A move is one update, so that what the item carries is not dropped in between.
    RemoveByDrag(!isMove);
    // With no move, the item has been taken out of the castle for good. A selected stack stays
    // selected if the drop was on another cell.
    if (isMove)
        BuildByDrag(*target, Item->ItemType);
    else if (!target || !CurrentlyDraggedItemController)
        InventoryController::InvController->UnSelectAllItems();
}

void ItemVessel::DropFromInventory(CastleGridCell& target) {
    if (Item && target.Status() == GridStatus::Buildable) BuildByDrag(target, Item->ItemType);
}

void ItemVessel::RemoveByDrag(bool updateCastle) {
    if (!_startingCell || !Item) return;
    switch (Item->ItemType) {
    case InventoryItemType::RoomBlockItem: return _startingCell->RemoveRoom(updateCastle);
    case InventoryItemType::InteriorItem: return _startingCell->ChangeInterior(RoomInterior::Empty, 0, updateCastle);
    case InventoryItemType::WeaponItem:
        return _startingCell->ChangeWeapon(TowerTopArmStatus::NotArmed, 0, updateCastle);
    case InventoryItemType::DecorationItem: return _startingCell->ChangeDecoration(Decoration::Empty, 0, updateCastle);
    case InventoryItemType::SettingsItem: return;
    }
}

void ItemVessel::BuildByDrag(CastleGridCell& target, InventoryItemType type) {
    if (!Item) return;
    // A copy, so the edit may change `Item` while it selects what was built.
    const InventoryItemIdentifier item = Item->Identifier();
    switch (type) {
    // Blocks are told apart by material alone, so no tier is passed on.
    case InventoryItemType::RoomBlockItem: return target.BuildRoom(static_cast<BlockMaterial>(item.Type));
    case InventoryItemType::InteriorItem:
        return target.ChangeInterior(static_cast<RoomInterior>(item.Type), item.Tier, true);
    case InventoryItemType::WeaponItem:
        return target.ChangeWeapon(static_cast<TowerTopArmStatus>(item.Type), item.Tier, true);
    case InventoryItemType::DecorationItem:
        return target.ChangeDecoration(static_cast<Decoration>(item.Type), item.Tier, true);
    case InventoryItemType::SettingsItem: return;
    }
}

void ItemVessel::Unselect() {
    // Without its entry, reopening that layer's tab takes nothing in hand.
    if (Item) InventoryController::InvController->SelectedItems.erase(Item->ItemType);
}

} // namespace tarnhold
