#pragma once

#include "core/Schema.h"
#include "game/kingdom/rewards/ChestRewardType.h"

namespace tarnhold {

/// A rolled chest reward as it is saved.
struct RewardItemWrapper {
    static void Describe(Schema<RewardItemWrapper>& schema);

    ChestRewardType RewardType{};
    int Tier = 0;
    int Amount = 0;
    bool Claimed = false;
    /// How it was claimed: for an advert, or for gems.
    bool AdReward = false;
    bool HCReward = false;
};

} // namespace tarnhold
