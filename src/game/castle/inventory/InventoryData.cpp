/*
 * Stores the player's stacks in four typed lists and lets callers reach them by item type. Each
 * method goes through one dispatcher that picks the list, so reading and changing agree on where a
 * type lives. Lookups see only the filtered result of Stacks, while Append and Erase work on the
 * list itself.
 */
#include "game/castle/inventory/InventoryData.h"

#include "core/Schema.h"

namespace tarnhold {

namespace {

// The visitor must accept every list's element type. For a type without a list it is never called,
// so Stacks comes back empty and Append stores nothing.
void VisitList(auto& inventory, InventoryItemType type, auto visit) {
    switch (type) {
    case InventoryItemType::RoomBlockItem: return visit(inventory.RoomBlocks);
    case InventoryItemType::InteriorItem: return visit(inventory.Interiors);
    case InventoryItemType::WeaponItem: return visit(inventory.Weapons);
    case InventoryItemType::DecorationItem: return visit(inventory.Decorations);
    default: return;
    }
}

} // namespace

DESCRIBE(InventoryData) {
    FIELDS(RoomBlocks, Weapons, Interiors, Decorations);
}

std::vector<std::shared_ptr<InventoryItem>> InventoryData::Stacks(InventoryItemType type) const {
    std::vector<std::shared_ptr<InventoryItem>> stacks;
    VisitList(*this, type, [&](const auto& list) {
        // A damaged save can hold nulls, and stacks in the wrong list.
        for (const auto& stack : list)
            if (stack && stack->ItemType == type) stacks.push_back(stack);
    });
    return stacks;
}

std::shared_ptr<InventoryItem> InventoryData::Find(InventoryItemType type, InventoryItemIdentifier item) const {
    for (const auto& stack : Stacks(type))
        if (stack->Identifier() == item) return stack;
    return nullptr;
}

// The static cast checks nothing: ItemType must match the stack's real class, which the stack
// constructors ensure.
void InventoryData::Append(const std::shared_ptr<InventoryItem>& stack) {
    VisitList(*this, stack->ItemType, [&]<class Stack>(std::vector<std::shared_ptr<Stack>>& list) {
        list.push_back(std::static_pointer_cast<Stack>(stack));
    });
}

void InventoryData::Erase(const std::shared_ptr<InventoryItem>& stack) {
    VisitList(*this, stack->ItemType, [&](auto& list) { std::erase(list, stack); });
}

} // namespace tarnhold
