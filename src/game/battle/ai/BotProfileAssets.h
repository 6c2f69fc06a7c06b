#pragma once

#include "game/battle/ai/AiAgentProfile.h"

namespace tarnhold {

NAMED_ENUM(Tier, Tier1 = 1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9, Tier10);

/// Six sets of profiles, from the clumsiest to the sharpest. Each pick is at random within its set.
class BotProfileAssets final : public Asset {
public:
    static void Describe(Schema<BotProfileAssets>& schema);
    static const BotProfileAssets& Reference();

    /// A tier without a set of its own gives the first set.
    const AiAgentProfile& GetRandomSpecificTierAI(Tier tier) const;
    /// "tier1" to "tier6"; any other text gives the first set.
    const AiAgentProfile& GetRandomSpecificTierAI(std::string_view tier) const;
    /// One set further for each 100 power; a win in a row counts as 35.
    const AiAgentProfile& GetRandomSpecificTierAI(int powerScore, int winStreak) const;
    /// By the third piece of a built-in castle's name, such as "castle_07_tier3".
    const AiAgentProfile& GetRandomAIForCastle(std::string_view castleName) const;

    using ProfileSet = std::vector<const AiAgentProfile*>;
    ProfileSet Tier1AiProfiles;
    ProfileSet Tier2AiProfiles;
    ProfileSet Tier3AiProfiles;
    ProfileSet Tier4AiProfiles;
    ProfileSet Tier5AiProfiles;
    ProfileSet Tier6AiProfiles;

private:
    void OnLoaded() override;
    /// The sets from the first tier on.
    std::array<const ProfileSet*, 6> Sets() const;
};

} // namespace tarnhold
