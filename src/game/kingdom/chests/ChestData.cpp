/*
 * Holds the rules for the saved chest: rolling, claiming, repairing and counting rerolls. It
 * changes only the record, and saving is left to the caller. Which loot table applies is worked
 * out at each call from the tutorial state and `Rarity`.
 */
#include "game/kingdom/chests/ChestData.h"

#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerData.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

DESCRIBE(ChestData) {
    FIELDS(RerollStartTimestamp, RerollRefreshInterval, SelectedSlotIndices, Rewards, Opened, Reroll, Rarity);
}

const ChestLootTable& ChestData::GetLootTable() const {
    const ConfigurationPreset& preset = ConfigurationPreset::Reference();
    return PlayerData::Current().InFirstTutorial() ? *preset.TutorialChestLootTable : preset.GetChestLootTable(Rarity);
}

std::vector<RewardItemWrapper> ChestData::RollRewards() const {
    std::vector<RewardItemWrapper> rolled;
    for (const RewardItemBase* reward : GetLootTable().GetRewards(RewardsPerChest))
        rolled.push_back(reward->AsRewardItemWrapper());
    return rolled;
}

void ChestData::Open() {
    if (Opened) return;
    Rewards = RollRewards();
    SelectedSlotIndices.clear();
    Opened = true;
}

void ChestData::Reset() {
    Opened = false;
    Rewards.clear();
    SelectedSlotIndices.clear();
}

void ChestData::AddSelectedRewardSlotIndex(int index) {
    if (!Contains(SelectedSlotIndices, index)) SelectedSlotIndices.push_back(index);
}

bool ChestData::Validate() {
    if (!Opened) return false;

    bool changed = false;
    bool rollIsUsable = Rewards.size() == RewardsPerChest;
    for (RewardItemWrapper& reward : Rewards) {
        if (reward.Amount == 0) {
            reward.Amount = 1;
            changed = true;
        }
        // One reward missing from the table condemns the whole roll, not just its own slot.
        if (!GetLootTable().FindReward(reward.RewardType, reward.Tier)) rollIsUsable = false;
    }
    // The claims stay where they were, so the player keeps what they paid for.
    if (!rollIsUsable) Rewards = RollRewards();
    // Checked against the final roll: with three rewards only 0 to 2 survive. Any other index
    // would make `at` throw when the claims are shown.
    const auto strayClaims =
        std::erase_if(SelectedSlotIndices, [this](int slot) { return slot < 0 || slot >= std::ssize(Rewards); });
    return changed || !rollIsUsable || strayClaims > 0;
}

// `Reset` is required in between, as `Open` does nothing while the chest is open.
void ChestData::RerollChest() {
    ++Reroll;
    Reset();
    Open();
}

bool ChestData::CanReroll() const {
    return Reroll < FeatureManager::Instance->GetChestRerollCount();
}

void ChestData::ResetRerolls() {
    Reroll = 0;
    // Dropping the time of day ties the refresh to midnight: a reset on Tuesday at 15:20 counts
    // from Tuesday 00:00, so with a one-day interval the next follows just after Wednesday 00:00.
    RerollStartTimestamp = Clock::Now().Date();
}

} // namespace tarnhold
