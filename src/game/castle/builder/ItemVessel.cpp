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
    if (!_startingCell && CurrentlyDraggedItemController && CurrentlyDraggedItemController->IsUnderPointer())
        Function = UserFunction::DragFromInventory;
}

void ItemVessel::OnDrag() {
    if (!Item || Function == UserFunction::None || !InputManager::Instance->UserIsDragging()) return;
    _image->Sprite = Item->GetItemData()->Icon;
    // Up and down within the panel, the finger is scrolling the list.
    const Vec2 way = glm::abs(Input::PointerPosition() - Input::PressPosition());
    _image->Object().SetActive(way.x > way.y || !InventoryController::InvController->CursorInBuildingView());
    _image->Frame().MoveToScreenPoint(InputManager::TouchPosition());
}

void ItemVessel::OnDrop() {
    const CastleBuildManager& builder = *CastleBuildManager::BuildManager;
    InventoryController& panel = *InventoryController::InvController;
    CastleGridCell* target = builder.CursorInBuildingArea() ? builder.CurrentlyOverCell.Get() : nullptr;

    if (Function == UserFunction::DragFromCastle)
        DropFromCastle(target);
    else if (!target && !panel.CursorInBuildingView())
        panel.UnSelectAllItems();
    else if (target && Function == UserFunction::DragFromInventory)
        DropFromInventory(*target);

    if (CurrentlyDraggedItemController && !CurrentlyDraggedItemController->ThereIsEnoughItems())
        CurrentlyDraggedItemController = nullptr;
    Reset();
    builder.Castle->UpdateGridStatus();
    builder.Castle->ToggleRoomMergeIcons(true);
}

void ItemVessel::DropFromCastle(CastleGridCell* target) {
    if (!Item || !_startingCell || target == _startingCell) return;
    const std::shared_ptr<InventoryItem> item = Item;
    const bool isMove = target && target->Status() == GridStatus::Buildable;
    // A move is one update, so that what the item carries is not dropped in between.
    _startingCell->Remove(item->ItemType, !isMove);
    if (isMove)
        target->Build(item->ItemType, item->Identifier());
    else if (!target || !CurrentlyDraggedItemController)
        InventoryController::InvController->UnSelectAllItems();
}

void ItemVessel::DropFromInventory(CastleGridCell& target) {
    if (Item && target.Status() == GridStatus::Buildable) target.Build(Item->ItemType, Item->Identifier());
}

} // namespace tarnhold
