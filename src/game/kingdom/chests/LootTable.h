#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

class RewardItemBase;

/// What becomes of a row once it is drawn: nothing, its weight drops by one, or its reward cannot come again.
NAMED_ENUM(LootTableSamplingStrategy, Independent, WithoutReplacement, Unique);

struct LootTableItem {
    static void Describe(Schema<LootTableItem>& schema);

    const RewardItemBase* RewardItem = nullptr;
    int Weight = 1;
};

/// A copy of a row, with the strategy of the table that it came from.
struct LootTableItemWrapper {
    LootTableItem Item;
    LootTableSamplingStrategy SamplingStrategy{};
};

/// Rewards with weights, and further tables whose rows are drawn together with its own.
class LootTable : public Asset {
public:
    static void Describe(Schema<LootTable>& schema);

    /// Its own rows, then those of its children, depth first. A reward that is listed twice gives two rows.
    std::vector<LootTableItemWrapper> GetUniqueLootTableItems() const;
    /// In the order drawn, and fewer than asked when the rows run out. Quest fragments take part only while a quest
    /// needs them.
    std::vector<const RewardItemBase*> GetRewards(int quantityOfRewards) const;

    /// For balancing: the mean gem price of one draw.
    float ExpectedSingleItemHardCurrencyValue() const;
    /// For balancing: the mean gem price of simulated chests, for a player who rerolls those below the average.
    float EmpiricalChestHardCurrencyExpectedValue(int chests, int quantity, int rerolls) const;

private:
    void OnLoaded() override;

    std::vector<const LootTable*> _childLootTables;
    std::vector<LootTableItem> _items;
    LootTableSamplingStrategy _samplingStrategy{};
};

} // namespace tarnhold
