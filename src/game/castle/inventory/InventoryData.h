#pragma once

#include "game/castle/inventory/InventoryItem.h"

namespace tarnhold {

/// The saved inventory. Change it through `InventoryManager`.
struct InventoryData {
    static void Describe(Schema<InventoryData>& schema);

    /// The stacks of one kind, in the order they were gained.
    std::vector<std::shared_ptr<InventoryItem>> Stacks(InventoryItemType type) const;
    /// Null when the player has none of it.
    std::shared_ptr<InventoryItem> Find(InventoryItemType type, InventoryItemIdentifier item) const;
    void Append(const std::shared_ptr<InventoryItem>& stack);
    void Erase(const std::shared_ptr<InventoryItem>& stack);

    std::vector<std::shared_ptr<RoomBlockInventoryItem>> RoomBlocks;
    std::vector<std::shared_ptr<WeaponInventoryItem>> Weapons;
    std::vector<std::shared_ptr<InteriorInventoryItem>> Interiors;
    std::vector<std::shared_ptr<DecorationInventoryItem>> Decorations;
};

} // namespace tarnhold
