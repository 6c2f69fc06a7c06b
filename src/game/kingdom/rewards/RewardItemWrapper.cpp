/*
 * Registers the fields with which a rolled chest reward is saved.
 */
#include "game/kingdom/rewards/RewardItemWrapper.h"

namespace tarnhold {

DESCRIBE(RewardItemWrapper) {
    FIELDS(RewardType, Tier, Amount, Claimed, AdReward, HCReward);
}

} // namespace tarnhold
