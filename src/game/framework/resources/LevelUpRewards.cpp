/*
 * Looks up rewards with the level itself as the index, so a table of 10 rows serves levels 0 to 9.
 */
#include "game/framework/resources/LevelUpRewards.h"

namespace tarnhold {

DESCRIBE(LevelUpRewards) {
    FIELDS(_rewards);
}

DESCRIBE(LevelUpRewards::Rewards) {
    FIELDS(Gold, Gems, Chest);
}

std::optional<LevelUpRewards::Rewards> LevelUpRewards::GetRewards(int level) const {
    if (level < 0 || level >= std::ssize(_rewards)) return std::nullopt;
    const Rewards& rewards = _rewards[static_cast<size_t>(level)];
    return rewards.IsValid() ? std::optional(rewards) : std::nullopt;
}

} // namespace tarnhold
