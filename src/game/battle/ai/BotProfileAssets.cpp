/*
 * Picks a computer player's profile at random from one of six sets, which a tier, a text, a score
 * or a castle's name selects. The other ways all end in the overload for Tier, which alone draws
 * the profile. It relies on OnLoaded having refused empty sets.
 */
#include "game/battle/ai/BotProfileAssets.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/Strings.h"
#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {
namespace {

constexpr int PowerPerTier = 100;
constexpr int PowerPerWin = 35;

} // namespace

DESCRIBE(BotProfileAssets) {
    FIELDS(Tier1AiProfiles, Tier2AiProfiles, Tier3AiProfiles, Tier4AiProfiles, Tier5AiProfiles, Tier6AiProfiles);
}

// The position in this array is the tier's number less one, so the order must not change.
std::array<const BotProfileAssets::ProfileSet*, 6> BotProfileAssets::Sets() const {
    return {&Tier1AiProfiles, &Tier2AiProfiles, &Tier3AiProfiles, &Tier4AiProfiles, &Tier5AiProfiles, &Tier6AiProfiles};
}

const BotProfileAssets& BotProfileAssets::Reference() {
    return *ConfigurationPreset::Reference().BotProfileAssets;
}

void BotProfileAssets::OnLoaded() {
    for (const ProfileSet* profiles : Sets())
        if (profiles->empty()) throw DataError("every tier needs a profile");
}

const AiAgentProfile& BotProfileAssets::GetRandomSpecificTierAI(Tier tier) const {
    // Tier7 gives index 6 and so falls back to the first set. A value of 0 would wrap round to a
    // huge index and do the same.
    const auto index = static_cast<size_t>(tier) - 1;
    const auto sets = Sets();
    return *Random::Rules().Pick(*sets[index < sets.size() ? index : 0]);
}

const AiAgentProfile& BotProfileAssets::GetRandomSpecificTierAI(std::string_view tier) const {
    // The match is exact, including lower case.
    for (size_t number = 1; number <= Sets().size(); ++number)
        if (tier == fmt::format("tier{}", number)) return GetRandomSpecificTierAI(static_cast<Tier>(number));
    Log::Info("GetRandomSpecificTierAI : default");
    return GetRandomSpecificTierAI(Tier::Tier1);
}

const AiAgentProfile& BotProfileAssets::GetRandomSpecificTierAI(int powerScore, int winStreak) const {
    // Widened to 64 bits so that a long streak cannot overflow. A score of 250 with two wins gives
    // 320, hence 320 / 100 + 1 = tier 4; from 500 on it is tier 6.
    const int64_t power = powerScore + int64_t{PowerPerWin} * winStreak;
    return GetRandomSpecificTierAI(
        static_cast<Tier>(std::clamp<int64_t>(power / PowerPerTier + 1, 1, std::ssize(Sets()))));
}

const AiAgentProfile& BotProfileAssets::GetRandomAIForCastle(std::string_view castleName) const {
    const auto pieces = Split(castleName, '_');
    return GetRandomSpecificTierAI(pieces.size() > 2 ? pieces[2] : "");
}

} // namespace tarnhold
