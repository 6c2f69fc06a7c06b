#pragma once

#include "game/online/ads/PlayAd.h"

namespace tarnhold {

class RewardSlot;

/// Unlocks one reward slot of the chest.
class PlayAdOnChestRewardSlot final : public PlayAd {
public:
    static void Describe(Schema<PlayAdOnChestRewardSlot>& schema);

    PlayAdOnChestRewardSlot() : PlayAd(RewardedAdSource::Chest) {}

    Handle<tarnhold::RewardSlot> RewardSlot;

private:
    void OnRewardSuccess() override;
};

} // namespace tarnhold
