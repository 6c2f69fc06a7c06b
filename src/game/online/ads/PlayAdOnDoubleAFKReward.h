/*
 * Declares the advertisement button of the away reward popup, which hooks into the check, success
 * and failure steps of PlayAd.
 */
#pragma once

#include "game/online/ads/PlayAd.h"

namespace tarnhold {

/// Multiplies the away reward.
class PlayAdOnDoubleAFKReward final : public PlayAd {
public:
    static void Describe(Schema<PlayAdOnDoubleAFKReward>& schema);

    PlayAdOnDoubleAFKReward() : PlayAd(RewardedAdSource::AfkReward) {}

    int Multiplier() const { return _rewardMultiplier; }

private:
    bool CanBeShown() override;
    void OnRewardSuccess() override;
    void OnShowFail() override;

    // Described as a field, so scene data can replace this default.
    int _rewardMultiplier = 2;
};

} // namespace tarnhold
