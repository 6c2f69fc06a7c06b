/*
 * Proves that each item in the catalogue can be obtained, by collecting from the game's reward
 * sources and comparing the inventory before and after. Rewards are granted straight from the
 * configured data instead of being played for or drawn, so luck has no part in the result. Coupons
 * are the exception: they go through the test server and answer later, so the test waits for them.
 * Whatever the stock shows as gained is then extended along the merge chains.
 */
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/player/PlayerManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/jobs/JobSettingsGroup.h"
#include "game/kingdom/quests/QuestData.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/ui/HardCurrencyStoreProduct.h"
#include "game/kingdom/store/ui/PurchaseButton.h"
#include "game/kingdom/store/ui/SoftCurrencyStoreProduct.h"
#include "game/online/OnlineTest.h"
#include "game/online/coupons/CouponManager.h"

#include <map>
#include <set>

namespace tarnhold {
namespace {

using ItemSources = OnlineTest;

// An item without a stack counts as zero, so that the first one received shows up as a gain.
int Owned(const BaseItemData& item) {
    const auto stack = InventoryManager::Data().Find(item.ItemType(), item.Identifier());
    return stack ? stack->Quantity : 0;
}

// Keeps catalogue order, on which the merge pass at the end relies: an item has to come before the
// one it merges into.
std::vector<const BaseItemData*> EveryItem() {
    const ItemDataStore& catalogue = ItemDataStore::Reference();
    std::vector<const BaseItemData*> items;
    std::ranges::copy(catalogue.RoomBlockValues, std::back_inserter(items));
    std::ranges::copy(catalogue.Interiors, std::back_inserter(items));
    std::ranges::copy(catalogue.Weapons, std::back_inserter(items));
    std::ranges::copy(catalogue.Decorations, std::back_inserter(items));
    return items;
}

void Give(const std::vector<const RewardItemBase*>& rewards) {
    for (const RewardItemBase* reward : rewards) reward->AddRewardToInventory();
}

/// Whatever the catalogue holds can reach a player: from chests, quests, tasks, the store, coupons and the alpha
/// testers' gift, and then by merging three into one of the next tier.
TEST_F(ItemSources, BringEveryItemOfTheCatalogueWithinReach) {
    StartGame();
    const std::vector<const BaseItemData*> items = EveryItem();
    // A new game may already hold some items. Comparing with this count keeps them from passing as
    // reached: an item that starts at 4 needs a fifth.
    std::map<const BaseItemData*, int> before;
    for (const BaseItemData* item : items) before[item] = Owned(*item);

    // Takes each row of a table once and grants it without a draw, so rare rows count as much as
    // common ones.
    for (const ChestLootTable* kind : ConfigurationPreset::Reference().ChestLootTables)
        for (const LootTableItemWrapper& row : kind->GetUniqueLootTableItems())
            row.Item.RewardItem->AddRewardToInventory();
    // Stages carry rewards of their own besides those paid for the whole quest, so both are
    // granted.
    for (const auto& [identifier, quest] : QuestDataStore::Reference().AllQuests()) {
        Give(quest->Rewards);
        for (const BaseQuestStage* stage : quest->Stages()) Give(stage->Rewards);
    }
    for (const JobSettingsGroup* group : KingdomDataStore::Reference().JobSettingsGroups)
        for (const JobSettings* task : group->JobSettings) Give(task->JobReward.JobRewardItems);

    // The store sells what its screen has a tile for, in a live event's sections too, and its timed gold offer.
    const PurchaseHandler& store = *ProductManager::Instance->PurchaseHandler;
    for (const auto* tile : World::FindAll<SoftCurrencyStoreProduct>(SceneObject::Search::All))
        Grant(tile->Product(), 1);
    for (const auto* tile : World::FindAll<HardCurrencyStoreProduct>(SceneObject::Search::All))
        Grant(tile->Product(), 1);
    // A button's id may match no product, in which case it adds nothing.
    for (const auto* tile : World::FindAll<PurchaseButton>(SceneObject::Search::All))
        if (const StoreProduct* product = store.GetStoreProductByIdOrDefault(tile->ProductId())) Grant(*product, true);
    for (const SoftCurrencyProductMapping& offer : store.SoftCurrencyOfferProducts()) Grant(offer.Product, 1);

    // The codes are copied out of the server's data first, and redeemed only after Administer has
    // returned.
    std::vector<std::string> codes;
    Server().Administer([&](server::Realm& realm) {
        for (const server::Coupon& coupon : realm.Content.Coupons) codes.push_back(coupon.Code);
    });
    // Without this check an empty list would satisfy the wait below at once, 0 == 0, and coupons
    // would silently drop out as a source.
    EXPECT_FALSE(codes.empty());
    int redeemed = 0;
    for (const std::string& code : codes)
        CouponManager::Instance->UseRedeemCoupon(
            code, [&](const auto&) { ++redeemed; }, [](const PlayFabError& error) { FAIL() << error.Report(); });
    // Redemptions report back through callbacks, so the stock may be compared only when each code
    // has answered. Counting earlier would miss goods still on their way.
    RunUntil([&] { return redeemed == std::ssize(codes); });
    PlayerManager::Instance->ResolveAlphaFeatures(true);

    std::set<const BaseItemData*> reached;
    for (const BaseItemData* item : items)
        if (Owned(*item) > before[item]) reached.insert(item);
    // Each merge chain climbs one tier a step, so a pass in catalogue order climbs it whole.
    for (const BaseItemData* item : items)
        if (reached.contains(item) && item->Mergeable()) reached.insert(item->MergeProduct);

    // EXPECT instead of ASSERT, so a single run names each item that is out of reach.
    for (const BaseItemData* item : items) EXPECT_TRUE(reached.contains(item)) << item->AssetName();
}

} // namespace
} // namespace tarnhold
