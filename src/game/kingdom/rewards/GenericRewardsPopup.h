#pragma once

#include "engine/Scene.h"
#include "game/kingdom/rewards/GenericRewardItem.h"

#include <deque>

namespace tarnhold {

class GenericReward;
class GenericRewards;
class RewardItemBase;

/// Shows what has been granted, one entry at a time. It grants nothing itself.
class GenericRewardsPopup final : public Component {
public:
    static void Describe(Schema<GenericRewardsPopup>& schema);

    void SetRewards(std::deque<GenericRewardItem> rewards) { _rewards = std::move(rewards); }
    /// Shows the next entry, or hides the popup after the last.
    void LoadReward();
    /// Both of the above, for a list of reward assets.
    void ShowRewards(const std::vector<const RewardItemBase*>& rewards);

private:
    void OnDisable() override;
    void LoadRewardItem(const GenericRewardItem& item);
    void LoadRewardData(GenericRewardType type, int amount, bool showAmount, Sprite icon, const std::string& name);
    void DropShownReward();

    const GenericRewards* _genericRewards = nullptr;
    /// Where the entries appear.
    Handle<SceneObject> _stage;

    Handle<GenericReward> _rewardController;
    std::deque<GenericRewardItem> _rewards;
};

} // namespace tarnhold
