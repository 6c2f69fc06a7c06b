#pragma once

#include "game/castle/inventory/InventoryData.h"
#include "game/framework/core/ImmortalSingletonBase.h"

#include <map>

namespace tarnhold {

class RoomGrid;

/// Every gain and loss of items goes through here. It also counts how many of each stack stand in the castle.
class InventoryManager final : public ImmortalSingletonBase<InventoryManager> {
public:
    static void Describe(Schema<InventoryManager>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static InventoryData& Data();

    /// Tops up the item's stack or starts one. A new stack, and any room block, saves whatever `save` says.
    /// `updateExistingCells` raises `StacksChanged`.
    void Add(InventoryItemType type, InventoryItemIdentifier item, int quantity, bool updateExistingCells, bool save);
    void AddRoomBlock(int quantity, BlockMaterial material, bool updateExistingCells, bool save);
    void AddInterior(int quantity, int tier, RoomInterior interior, bool updateExistingCells, bool save);
    void AddWeapon(int quantity, int tier, TowerTopArmStatus weapon, bool updateExistingCells, bool save);
    void AddDecoration(int quantity, int tier, Decoration decoration, bool updateExistingCells, bool save);

    /// Both add what is missing for the stack to hold `count`.
    void AddInteriorsUntilRequiredCount(RoomInterior interior, int tier, int count);
    void AddDecorationsUntilRequiredCount(Decoration decoration, int tier, int count);

    /// Saves, and drops a stack that runs out. Does nothing when there is no such stack.
    void Remove(InventoryItemType type, InventoryItemIdentifier item, int quantity, bool updateExistingCells);
    void RemoveRoomBlock(int quantity, BlockMaterial material, bool updateExistingCells);
    void RemoveInterior(int quantity, int tier, RoomInterior interior, bool updateExistingCells);
    void RemoveWeapon(int quantity, int tier, TowerTopArmStatus weapon, bool updateExistingCells);
    void RemoveDecoration(int quantity, int tier, Decoration decoration, bool updateExistingCells);

    /// Turns some of a mergeable stack into one of its product. The caller has made sure that enough are free.
    void MergeItems(std::shared_ptr<InventoryItem> stack);

    int GetTotalItemCount() const;
    /// The first material of which a block is free, or `None`.
    BlockMaterial GetFirstAvailableBlockMaterial() const;

    /// Counts every item that the grid holds, afresh. Nothing is in use until the builder first asks for that.
    void RecountUsedItems(const RoomGrid& grid);
    void ClearUsedCounts() { _usedCounts.clear(); }
    void IncrementUsedCount(InventoryItemType type, InventoryItemIdentifier item) { ++_usedCounts[{type, item}]; }
    int GetUsedCount(InventoryItemType type, InventoryItemIdentifier item) const;
    /// Negative when the castle uses more than the stack holds.
    int GetFreeCount(const InventoryItem& stack) const;

    Event<const std::shared_ptr<InventoryItem>&> StackAdded;
    /// Quantities have changed, and stacks may have run out.
    Event<> StacksChanged;

private:
    void AddUntil(InventoryItemType type, InventoryItemIdentifier item, int count);

    std::map<std::pair<InventoryItemType, InventoryItemIdentifier>, int> _usedCounts;
};

} // namespace tarnhold
