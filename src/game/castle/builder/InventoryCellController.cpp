/*
 * Draws one inventory stack in the panel and works out how many of it can still be placed.
 * `Initialize` must come first, since all else reads `ItemData`; it fills in the icon, cost and
 * tier, and leaves the parts that change to `UpdateVisualAppearance`. Counts are asked of the
 * inventory on every call, so they follow the castle without a copy here. A press is handed on to
 * the panel.
 */
#include "game/castle/builder/InventoryCellController.h"

#include "engine/Widgets.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/InputManager.h"

namespace tarnhold {

DESCRIBE(InventoryCellController) {
    FIELDS(_itemImage, _itemQuantity, _itemPowerCost, _powerCostBadge, _tierStar, _tierNumber, _tierSprites,
           _selectionSquare, _availableColor, _unavailableColor);
    OPERATIONS(ItemClicked);
}

void InventoryCellController::Initialize(std::shared_ptr<InventoryItem> stack) {
    ItemData = std::move(stack);
    const BaseItemData& item = CatalogueData();
    Object().SetName(item.AssetName());
    _itemImage->Sprite = item.Icon;
    _itemPowerCost->Text = std::to_string(item.PowerScoreCost);
    _powerCostBadge->SetActive(item.PowerScoreCost > 0);

    // Room blocks take their tier from the material, other items from their identifier.
    const auto* block = dynamic_cast<const RoomBlockItemData*>(&item);
    const int tier = block ? TierOf(block->Material) : item.Identifier().Tier;
    _tierStar->Object().SetActive(item.Mergeable() || tier > 1);
    // Tier 1 uses sprite 0; a tier of 0 or one past the list makes `at` throw.
    _tierStar->Sprite = _tierSprites.at(static_cast<size_t>(tier - 1));
    _tierNumber->Text = std::to_string(tier);
    UpdateVisualAppearance();
}

int InventoryCellController::Used() const {
    return InventoryManager::Instance->GetUsedCount(ItemData->ItemType, ItemData->Identifier());
}

int InventoryCellController::FreeCount() const {
    return ItemData->Quantity - Used();
}

bool InventoryCellController::MergePossibleInStack() const {
    // Only free items count: with 4 owned and 2 in the castle, a merge that needs 3 is refused.
    return ItemData->GetMergeable() && FreeCount() >= ItemData->GetQuantityNeededForMerge();
}

bool InventoryCellController::IsUnderPointer() const {
    const auto visible = Ui::VisibleRect(Object());
    return visible && visible->Contains(InputManager::TouchPosition());
}

bool InventoryCellController::Available() const {
    return CastleBuildManager::BuildManager->SufficientPowerScore(CatalogueData());
}

void InventoryCellController::ItemClicked() {
    if (!StateManager::Instance->MergeState) InventoryController::InvController->SelectStack(*this);
}

void InventoryCellController::UpdateVisualAppearance() {
    // The tint tells of power and the grey look of stock, so a stack can show either one or both.
    _itemImage->Tint = Available() ? _availableColor : _unavailableColor;
    _itemImage->Look = ThereIsEnoughItems() ? SpriteLook::Normal : SpriteLook::Grey;
    _itemQuantity->Text = fmt::format("x{}", FreeCount());
    _selectionSquare->SetActive(InventoryController::InvController->CurrentlySelectedItem == this);
}

} // namespace tarnhold
