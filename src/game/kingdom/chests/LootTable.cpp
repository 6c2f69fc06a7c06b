/*
 * Draws chest rewards by weight and estimates what they are worth in gems. A table and its
 * children are flattened into one list of copied rows, each keeping the sampling strategy of its
 * own table. GetRewards draws from that list and changes it between draws, while the balancing
 * methods read the same rows or simulate whole chests through GetRewards.
 */
#include "game/kingdom/chests/LootTable.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

namespace {

float GemValueOf(const std::vector<const RewardItemBase*>& rewards) {
    float value = 0;
    for (const RewardItemBase* reward : rewards) value += static_cast<float>(reward->GetChestHardCurrencyPrice());
    return value;
}

} // namespace

DESCRIBE(LootTableItem) {
    FIELDS(RewardItem, Weight);
}

DESCRIBE(LootTable) {
    FIELDS(_items, _childLootTables, _samplingStrategy);
}

void LootTable::OnLoaded() {
    // Empty child entries are dropped, as the flattening follows each pointer unchecked; a row
    // without a reward is an error instead.
    std::erase(_childLootTables, nullptr);
    if (FindBy(_items, nullptr, &LootTableItem::RewardItem)) throw std::runtime_error("every row needs a reward");
}

std::vector<LootTableItemWrapper> LootTable::GetUniqueLootTableItems() const {
    std::vector<LootTableItemWrapper> rows;
    rows.reserve(_items.size());
    for (const LootTableItem& item : _items) rows.push_back({item, _samplingStrategy});
    for (const LootTable* child : _childLootTables)
        std::ranges::copy(child->GetUniqueLootTableItems(), std::back_inserter(rows));
    return rows;
}

std::vector<const RewardItemBase*> LootTable::GetRewards(int quantityOfRewards) const {
    // The rows are copies made for this call, so lowered weights and erased rows never reach the
    // asset or the next chest.
    std::vector<LootTableItemWrapper> rows = GetUniqueLootTableItems();
    // Without a quest manager the fragments stay in.
    if (QuestManager::Instance && !QuestManager::Instance->ShouldDropFragmentsFromChest())
        std::erase_if(rows, [](const auto& row) {
            return row.Item.RewardItem->RewardType == ChestRewardType::MainQuestFragment;
        });

    std::vector<const RewardItemBase*> rewards;
    for (int pass = 0; pass < quantityOfRewards; ++pass) {
        const auto chosen = RandomElementByWeight(rows, [](const auto& row) { return row.Item.Weight; });
        // Nothing could be drawn, so this pass adds no reward.
        if (chosen == rows.end()) continue;

        // The pointer is kept apart from the row, because erasing rows below invalidates the
        // chosen iterator. Unique removes the reward's rows from the other tables too, whatever
        // their strategy.
        const RewardItemBase* reward = rewards.emplace_back(chosen->Item.RewardItem);
        if (chosen->SamplingStrategy == LootTableSamplingStrategy::WithoutReplacement)
            --chosen->Item.Weight;
        else if (chosen->SamplingStrategy == LootTableSamplingStrategy::Unique)
            std::erase_if(rows, [reward](const auto& row) { return row.Item.RewardItem == reward; });
    }
    return rewards;
}

float LootTable::ExpectedSingleItemHardCurrencyValue() const {
    const std::vector<LootTableItemWrapper> rows = GetUniqueLootTableItems();
    int total = 0;
    for (const auto& row : rows) total += row.Item.Weight;

    float value = 0;
    for (const auto& row : rows) {
        // Weights 3 and 1 with prices 10 and 50 give 0.75 * 10 + 0.25 * 50 = 20.
        const float share = static_cast<float>(row.Item.Weight) / static_cast<float>(total);
        value += share * static_cast<float>(row.Item.RewardItem->GetChestHardCurrencyPrice());
    }
    return value;
}

float LootTable::EmpiricalChestHardCurrencyExpectedValue(int chests, int quantity, int rerolls) const {
    // The bar for a reroll is the average with one reroll fewer. For two rerolls, the averages for
    // none and for one are simulated first.
    const float worthKeeping = rerolls > 0 ? EmpiricalChestHardCurrencyExpectedValue(chests, quantity, rerolls - 1) : 0;
    float sum = 0;
    for (int chest = 0; chest < chests; ++chest) {
        float value = GemValueOf(GetRewards(quantity));
        for (int left = rerolls; left > 0 && value < worthKeeping; --left) value = GemValueOf(GetRewards(quantity));
        sum += value;
    }
    return sum / static_cast<float>(chests);
}

} // namespace tarnhold
