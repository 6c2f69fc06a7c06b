#pragma once

#include "game/online/ads/PlayAd.h"

namespace tarnhold {

class ChestRewardSlot;

/// Unlocks one reward slot of the chest.
class PlayAdOnChestRewardSlot final : public PlayAd {
public:
    static void Describe(Schema<PlayAdOnChestRewardSlot>& schema);

    PlayAdOnChestRewardSlot() : PlayAd(RewardedAdSource::Chest) {}

    Handle<ChestRewardSlot> RewardSlot;

private:
    void OnRewardSuccess() override;
};

} // namespace tarnhold
