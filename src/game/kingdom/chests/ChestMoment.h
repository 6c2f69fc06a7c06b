#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What happens at the chest, as its screen tells anyone who follows along (the first tutorial does). `RewardsComing`
/// comes when the opened chest starts to show its rewards, and `RewardsOffered` when they can be taken.
NAMED_ENUM(ChestMoment, Shown, PaymentClosed, RewardsComing, RewardsOffered, RewardClaimed, LastRewardClaimed,
           RewardsAccepted);

} // namespace tarnhold
