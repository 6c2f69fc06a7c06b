#pragma once

#include "game/kingdom/rewards/RewardItemWrapper.h"

namespace tarnhold {

class ChestLootTable;

/// The save section "CURRENT_CHEST". While it is not `Opened` there are no rewards and no selected slots.
struct ChestData {
    static void Describe(Schema<ChestData>& schema);

    static constexpr int RewardsPerChest = 3;

    /// The kind that `Rarity` names, or the tutorial's chest while the first tutorial runs.
    const ChestLootTable& GetLootTable() const;
    std::vector<RewardItemWrapper> RollRewards() const;
    /// Rolls the rewards, unless the chest is open already.
    void Open();
    /// Closes the chest; the reroll count stays.
    void Reset();
    void AddSelectedRewardSlotIndex(int index);
    /// Repairs an open chest after the loot tables have changed. True when that changed the record.
    bool Validate();

    void RerollChest();
    bool CanReroll() const;
    bool ShouldRefreshRerolls(DateTime now) const { return now > RerollStartTimestamp + RerollRefreshInterval; }
    void ResetRerolls();
    /// Until the rerolls are given back.
    TimeSpan GetRemainingTime(DateTime now) const { return RerollStartTimestamp + RerollRefreshInterval - now; }

    /// The local midnight from which `Reroll` counts.
    DateTime RerollStartTimestamp;
    TimeSpan RerollRefreshInterval{TimeSpan::TicksPerDay};
    /// In the order of claiming.
    std::vector<int> SelectedSlotIndices;
    /// In the order of the slots.
    std::vector<RewardItemWrapper> Rewards;
    bool Opened = false;
    /// The rerolls used.
    int Reroll = 0;
    /// An index into the preset's `ChestLootTables`.
    int Rarity = 0;
};

} // namespace tarnhold
