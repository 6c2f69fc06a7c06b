/*
 * Gives an amount of one resource through `ResourceManager`, with name and sprite from the item
 * catalogue. The chest price depends on the kind of resource and not on `Amount`: 50 gold and 500
 * gold both cost 10 gems.
 */
#include "game/kingdom/rewards/ResourceReward.h"

#include "game/castle/items/ItemDataStore.h"
#include "game/framework/resources/ResourceManager.h"

namespace tarnhold {

namespace {

constexpr const char* Source = "ResourceReward";
constexpr int GoldPrice = 10;
constexpr int OtherResourcePrice = 20;
constexpr int ProhibitivePrice = 99999;

} // namespace

DESCRIBE(ResourceReward) {
    schema.Base<RewardItemBase>();
    FIELDS(ResourceType, Amount);
}

TextKey ResourceReward::GetNameKey() const {
    return ItemDataStore::Reference().GetResourceNameKeyOrDefault(ResourceType);
}

Sprite ResourceReward::GetSprite() const {
    return ItemDataStore::Reference().GetResourceSpriteOrDefault(ResourceType);
}

void ResourceReward::AddRewardToInventory() const {
    ResourceManager::Instance->GiveResource(ResourceType, Amount, Source, Source);
}

int ResourceReward::GetChestHardCurrencyPrice() const {
    // The price is itself in gems, so gems as a chest reward are logged as an error and priced at
    // 99999 instead of 10 or 20.
    if (ResourceType == ResourceType::Gems) {
        Log::Error("GetChestHardCurrencyPrice for hard currency, baka nano?");
        return ProhibitivePrice;
    }
    return ResourceType == ResourceType::Gold ? GoldPrice : OtherResourcePrice;
}

} // namespace tarnhold
