/*
 * Builds stacks of the right class for an item type and answers questions about them from the
 * catalogue. Make picks the class, and a shared template fills in kind, tier and quantity. The
 * getters hold no catalogue data of their own: each looks the item up again by type and
 * identifier, and falls back to a neutral value when nothing is found.
 */
#include "game/castle/inventory/InventoryItem.h"

#include "game/castle/items/ItemDataStore.h"

namespace tarnhold {

namespace {

// The member pointer tells which enum field receives the identifier's raw type, so one body serves
// all four classes. For example, {interior, 2} with quantity 3 sets Interior, Tier 2 and Quantity
// 3.
template <class Stack, class Kind>
std::shared_ptr<InventoryItem> MakeStack(Kind Stack::* kind, InventoryItemIdentifier item, int quantity) {
    auto stack = std::make_shared<Stack>();
    (*stack).*kind = static_cast<Kind>(item.Type);
    stack->Tier = item.Tier;
    stack->Quantity = quantity;
    return stack;
}

} // namespace

// MakeStack leaves MergeProductMaterial at its default, so that field says nothing about a newly
// made stack.
DESCRIBE(RoomBlockInventoryItem) {
    FIELDS(Material, MergeProductMaterial, Quantity, ItemType, Tier);
}

DESCRIBE(InteriorInventoryItem) {
    FIELDS(Interior, Quantity, ItemType, Tier);
}

DESCRIBE(WeaponInventoryItem) {
    FIELDS(WeaponType, Quantity, ItemType, Tier);
}

DESCRIBE(DecorationInventoryItem) {
    FIELDS(Decoration, Quantity, ItemType, Tier);
}

std::shared_ptr<InventoryItem> InventoryItem::Make(InventoryItemType type, InventoryItemIdentifier item, int quantity) {
    switch (type) {
    case InventoryItemType::RoomBlockItem: return MakeStack(&RoomBlockInventoryItem::Material, item, quantity);
    case InventoryItemType::InteriorItem: return MakeStack(&InteriorInventoryItem::Interior, item, quantity);
    case InventoryItemType::WeaponItem: return MakeStack(&WeaponInventoryItem::WeaponType, item, quantity);
    case InventoryItemType::DecorationItem: return MakeStack(&DecorationInventoryItem::Decoration, item, quantity);
    // Throwing here means that callers never get a null stack back.
    default: throw std::invalid_argument(fmt::format("There are no stacks of {}", type));
    }
}

const BaseItemData* InventoryItem::GetItemData() const {
    return ItemDataStore::Reference().ItemData(ItemType, Identifier());
}

bool InventoryItem::GetMergeable() const {
    const BaseItemData* data = GetItemData();
    return data && data->Mergeable();
}

// An item without catalogue data gives 0, so ask GetMergeable before using this as a price.
int InventoryItem::GetQuantityNeededForMerge() const {
    const BaseItemData* data = GetItemData();
    return data ? data->QuantityNeededForMerge : 0;
}

TextKey InventoryItem::GetItemNameKey() const {
    const BaseItemData* data = GetItemData();
    return data ? data->ItemNameKey : TextKey();
}

const BaseItemData* InventoryItem::GetMergeProduct() const {
    const BaseItemData* data = GetItemData();
    return data ? data->MergeProduct : nullptr;
}

} // namespace tarnhold
