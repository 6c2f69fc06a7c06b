#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// What each level brings.
class LevelUpRewards final : public Asset {
public:
    static void Describe(Schema<LevelUpRewards>& schema);

    static constexpr const char* LevelUpSource = "LevelUp";

    struct Rewards {
        static void Describe(Schema<Rewards>& schema);

        bool IsValid() const { return Gold > 0 || Gems > 0 || Chest > 0; }

        int Gold = 0;
        int Gems = 0;
        /// Chest points.
        int Chest = 0;
    };

    static const LevelUpRewards& Reference() { return Load<LevelUpRewards>("LevelUpRewards"); }

    /// Nothing for a level beyond the table, or without any reward.
    std::optional<Rewards> GetRewards(int level) const;

private:
    /// By the level reached.
    std::vector<Rewards> _rewards;
};

} // namespace tarnhold
