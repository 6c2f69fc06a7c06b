/*
 * Backs the rewards that are castle items. The shared base does the work: it asks the subclass for
 * a type and an identifier, and uses this pair both to look the item up in the catalogue and to
 * add it to the inventory.
 */
#include "game/kingdom/rewards/InventoryRewards.h"

#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/items/ItemDataStore.h"

namespace tarnhold {

namespace {

constexpr int PriceOfAnUnknownItem = 20;

} // namespace

DESCRIBE(RoomBlockReward) {
    schema.Base<RewardItemBase>();
    FIELDS(Material);
}

DESCRIBE(InteriorReward) {
    schema.Base<RewardItemBase>();
    FIELDS(InteriorType);
}

DESCRIBE(WeaponReward) {
    schema.Base<RewardItemBase>();
    FIELDS(WeaponType);
}

DESCRIBE(DecorationReward) {
    schema.Base<RewardItemBase>();
    FIELDS(DecorationType);
}

const BaseItemData* InventoryRewardBase::GetItemData() const {
    return ItemDataStore::Reference().ItemData(ItemType(), Item());
}

TextKey InventoryRewardBase::GetNameKey() const {
    const BaseItemData* item = GetItemData();
    // A name has no fallback, so a missing item throws here, whereas the price below falls back to
    // a constant.
    if (!item) throw std::runtime_error(fmt::format("The item catalogue lacks the reward {}", AssetName()));
    return item->ItemNameKey;
}

Sprite InventoryRewardBase::GetSprite() const {
    return ItemDataStore::Reference().ItemSprite(ItemType(), Item());
}

void InventoryRewardBase::AddRewardToInventory() const {
    // One piece per reward, which matches the amount of 1 that the base class shows.
    InventoryManager::Instance->Add(ItemType(), Item(), 1, /*updateExistingCells=*/true, /*save=*/true);
}

int InventoryRewardBase::GetChestHardCurrencyPrice() const {
    if (const BaseItemData* item = GetItemData()) return item->ChestHardCurrencyCost;
    // A missing item is logged and priced at 20 gems, so the chest still gets a price.
    Log::Error("Chest hard currency not configured for {}", AssetName());
    return PriceOfAnUnknownItem;
}

} // namespace tarnhold
