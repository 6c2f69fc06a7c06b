/*
 * Changes the saved stacks, tells listeners and analytics about it, and keeps a separate tally of
 * what stands in the castle. The typed Add and Remove methods only build an identifier and pass it
 * on to the general ones. Add, Remove and merging never touch the tally; it changes only through
 * its own methods. Free counts are therefore as current as the last recount or increment.
 */
#include "game/castle/inventory/InventoryManager.h"

#include "game/castle/items/BaseItemData.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "rules/RoomGrid.h"

namespace tarnhold {

DESCRIBE(InventoryManager) {}

// Both the save manager's instance and its current record must exist before any call, as neither
// is checked.
InventoryData& InventoryManager::Data() {
    return *SaveLoadManager::Instance->CurrentInventoryData;
}

void InventoryManager::Add(InventoryItemType type, InventoryItemIdentifier item, int quantity, bool updateExistingCells,
                           bool save) {
    const bool isRoomBlock = type == InventoryItemType::RoomBlockItem;
    // Blocks identify themselves with tier 0, so another tier here would keep Find from matching
    // the existing stack.
    if (isRoomBlock) item.Tier = 0;
    // Made even when a stack exists already, because the catalogue check and the analytics name
    // need an item. An unknown item stops here, before anything has changed.
    const auto gained = InventoryItem::Make(type, item, quantity);
    if (!gained->GetItemData())
        return Log::Error("The catalogue has no {} of kind {}, tier {}", type, item.Type, item.Tier);
    AnalyticsManager::SendAnalyticsInventoryItemGained(gained->GetItemNameKey().Name());

    const auto stack = Data().Find(type, item);
    if (stack) {
        stack->Quantity += quantity;
        // A new stack is announced by StackAdded instead, whatever updateExistingCells says.
        if (updateExistingCells) StacksChanged();
    } else {
        Data().Append(gained);
        StackAdded(gained);
    }
    // Only a top-up of something other than a room block can go unsaved, which lets a caller make
    // several gains and save once.
    if (save || !stack || isRoomBlock) SaveLoadManager::Instance->Save();
}

void InventoryManager::AddRoomBlock(int quantity, BlockMaterial material, bool updateExistingCells, bool save) {
    Add(InventoryItemType::RoomBlockItem, {material, 0}, quantity, updateExistingCells, save);
}

void InventoryManager::AddInterior(int quantity, int tier, RoomInterior interior, bool updateExistingCells, bool save) {
    Add(InventoryItemType::InteriorItem, {interior, tier}, quantity, updateExistingCells, save);
}

void InventoryManager::AddWeapon(int quantity, int tier, TowerTopArmStatus weapon, bool updateExistingCells,
                                 bool save) {
    Add(InventoryItemType::WeaponItem, {weapon, tier}, quantity, updateExistingCells, save);
}

void InventoryManager::AddDecoration(int quantity, int tier, Decoration decoration, bool updateExistingCells,
                                     bool save) {
    Add(InventoryItemType::DecorationItem, {decoration, tier}, quantity, updateExistingCells, save);
}

void InventoryManager::AddInteriorsUntilRequiredCount(RoomInterior interior, int tier, int count) {
    AddUntil(InventoryItemType::InteriorItem, {interior, tier}, count);
}

void InventoryManager::AddDecorationsUntilRequiredCount(Decoration decoration, int tier, int count) {
    AddUntil(InventoryItemType::DecorationItem, {decoration, tier}, count);
}

// Counts placed items too, since they stay in their stack. With 3 held and a count of 5 it adds 2;
// with 7 held the difference is -2 and nothing is taken away.
void InventoryManager::AddUntil(InventoryItemType type, InventoryItemIdentifier item, int count) {
    const auto stack = Data().Find(type, item);
    const int missing = count - (stack ? stack->Quantity : 0);
    if (missing > 0) Add(type, item, missing, true, true);
}

void InventoryManager::Remove(InventoryItemType type, InventoryItemIdentifier item, int quantity,
                              bool updateExistingCells) {
    const auto stack = Data().Find(type, item);
    if (!stack) return;
    stack->Quantity -= quantity;
    // Removing more than is held also ends the stack: 2 less 3 leaves -1, and the stack is erased
    // rather than kept with a negative quantity.
    if (stack->Quantity <= 0) Data().Erase(stack);
    if (updateExistingCells) StacksChanged();
    SaveLoadManager::Instance->Save();
}

void InventoryManager::RemoveRoomBlock(int quantity, BlockMaterial material, bool updateExistingCells) {
    Remove(InventoryItemType::RoomBlockItem, {material, 0}, quantity, updateExistingCells);
}

void InventoryManager::RemoveInterior(int quantity, int tier, RoomInterior interior, bool updateExistingCells) {
    Remove(InventoryItemType::InteriorItem, {interior, tier}, quantity, updateExistingCells);
}

void InventoryManager::RemoveWeapon(int quantity, int tier, TowerTopArmStatus weapon, bool updateExistingCells) {
    Remove(InventoryItemType::WeaponItem, {weapon, tier}, quantity, updateExistingCells);
}

void InventoryManager::RemoveDecoration(int quantity, int tier, Decoration decoration, bool updateExistingCells) {
    Remove(InventoryItemType::DecorationItem, {decoration, tier}, quantity, updateExistingCells);
}

// The stack is taken by value because Remove may erase it from the inventory, and the analytics
// call still reads it afterwards.
void InventoryManager::MergeItems(std::shared_ptr<InventoryItem> stack) {
    if (!stack->GetMergeable()) return;
    const BaseItemData* product = stack->GetMergeProduct();
    // With 5 held and 3 needed, 2 remain and the product gains 1. Neither call raises
    // StacksChanged, so the caller has to refresh its own view; StackAdded still comes if the
    // product is new.
    Remove(stack->ItemType, stack->Identifier(), stack->GetQuantityNeededForMerge(), false);
    Add(product->ItemType(), product->Identifier(), 1, false, true);
    AnalyticsManager::SendAnalyticsMerge(*stack);
}

int InventoryManager::GetTotalItemCount() const {
    int total = 0;
    for (const InventoryItemType type : ItemLayers)
        for (const auto& stack : Data().Stacks(type)) total += stack->Quantity;
    return total;
}

BlockMaterial InventoryManager::GetFirstAvailableBlockMaterial() const {
    // Reads the raw list in the order of gain, so it needs its own null check. Blocks without
    // catalogue data are passed over.
    for (const auto& stack : Data().RoomBlocks)
        if (stack && GetFreeCount(*stack) > 0 && stack->GetItemData()) return stack->Material;
    return BlockMaterial::None;
}

void InventoryManager::RecountUsedItems(const RoomGrid& grid) {
    // Without this, items counted before would be counted twice.
    ClearUsedCounts();
    for (const RoomGrid::Cell& cell : grid)
        for (const InventoryItemType layer : ItemLayers)
            if (cell->HoldsItem(layer)) IncrementUsedCount(layer, cell->GetInventoryItemIdentifier(layer));
}

int InventoryManager::GetUsedCount(InventoryItemType type, InventoryItemIdentifier item) const {
    // A plain find keeps the method const and adds no zero entries for items that are not in use.
    const auto count = _usedCounts.find({type, item});
    return count == _usedCounts.end() ? 0 : count->second;
}

// With 5 held and 2 placed, 3 are free. Until the first count, the whole stack reads as free.
int InventoryManager::GetFreeCount(const InventoryItem& stack) const {
    return stack.Quantity - GetUsedCount(stack.ItemType, stack.Identifier());
}

} // namespace tarnhold
