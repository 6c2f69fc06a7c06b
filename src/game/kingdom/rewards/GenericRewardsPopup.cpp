/*
 * Plays a queue of rewards one by one. `ShowRewards` replaces the queue and shows the first entry;
 * each further call of `LoadReward` takes the next from the front, until an empty queue hides the
 * popup. The entry on show is an instance of its type's template, destroyed when another takes its
 * place or the popup is disabled.
 */
#include "game/kingdom/rewards/GenericRewardsPopup.h"

#include "game/kingdom/rewards/GenericReward.h"
#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

DESCRIBE(GenericRewardsPopup) {
    FIELDS(_genericRewards, _stage);
    OPERATIONS(LoadReward);
}

void GenericRewardsPopup::ShowRewards(const std::vector<const RewardItemBase*>& rewards) {
    _rewards.clear();
    for (const RewardItemBase* reward : rewards) _rewards.push_back(reward->AsGenericRewardItem());
    LoadReward();
}

void GenericRewardsPopup::LoadReward() {
    Object().SetActive(!_rewards.empty());
    if (_rewards.empty()) return;
    // Moved out first, since `pop_front` destroys the element.
    const GenericRewardItem next = std::move(_rewards.front());
    _rewards.pop_front();
    LoadRewardItem(next);
}

void GenericRewardsPopup::LoadRewardItem(const GenericRewardItem& item) {
    LoadRewardData(item.Type, item.Amount, item.ShowAmount, item.Icon, item.Name);
}

void GenericRewardsPopup::LoadRewardData(GenericRewardType type, int amount, bool showAmount, Sprite icon,
                                         const std::string& name) {
    const Template look = _genericRewards->GetReward(type);
    if (!look) {
        Log::Error("Could not find generic reward for type {}", type);
        return Object().SetActive(false);
    }
    DropShownReward();
    _rewardController = look.Instantiate<GenericReward>(_stage);
    _rewardController->LoadReward(
        {.Type = type, .Amount = amount, .ShowAmount = showAmount, .Icon = icon, .Name = name});
}

void GenericRewardsPopup::OnDisable() {
    DropShownReward();
}

void GenericRewardsPopup::DropShownReward() {
    if (_rewardController) _rewardController->Object().Destroy();
    // Cleared so that a later call, say from `OnDisable`, does not destroy the same object twice.
    _rewardController = nullptr;
}

} // namespace tarnhold
