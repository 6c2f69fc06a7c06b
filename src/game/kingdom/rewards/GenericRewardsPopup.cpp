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
    const GenericRewardItem next = std::move(_rewards.front());
    _rewards.pop_front();
    LoadRewardItem(next);
}

void GenericRewardsPopup::LoadRewardItem(const GenericRewardItem& item) {
    const Template look = _genericRewards->GetReward(item.Type);
    if (!look) {
        Log::Error("Could not find generic reward for type {}", item.Type);
        return Object().SetActive(false);
    }
    DropShownReward();
    _rewardController = look.Instantiate<GenericReward>(_stage);
    _rewardController->LoadReward(item);
}

void GenericRewardsPopup::OnDisable() {
    DropShownReward();
}

void GenericRewardsPopup::DropShownReward() {
    if (_rewardController) _rewardController->Object().Destroy();
    _rewardController = nullptr;
}

} // namespace tarnhold
