/*
 * Adds a price and a look to a loot table, and searches its rows for a reward by type and tier.
 */
#include "game/kingdom/chests/ChestLootTable.h"

#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

DESCRIBE(ChestLootTable) {
    schema.Base<LootTable>();
    FIELDS(TreasureLabel, TreasureCosts, TreasureColor, ShutSprite, OpenSprite);
}

const RewardItemBase* ChestLootTable::FindReward(ChestRewardType type, int tier) const {
    for (const LootTableItemWrapper& row : GetUniqueLootTableItems()) {
        const RewardItemBase* reward = row.Item.RewardItem;
        if (reward->RewardType == type && reward->Tier == tier) return reward;
    }
    // `ChestData::Validate` answers null with a new roll, while `GetReward` throws.
    return nullptr;
}

} // namespace tarnhold
