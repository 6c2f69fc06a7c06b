// The number rules of progression. They compute in 32-bit floats step by step, so the order of the factors matters.

#include "game/framework/config/Constants.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/framework/resources/BuildingLevel.h"
#include "game/framework/resources/ResourceManager.h"

#include <numeric>

namespace tarnhold {

namespace {

constexpr int CheatPowerScore = 99999;
constexpr int MostExperiencePerBattle = 250;
constexpr int MostAwayGems = 3;
// Prices grow with the minutes left raised to these powers. Being below 1, they make each further
// minute cheaper: an hour costs 17 gems for building and 6 for a job.
constexpr float BuildTimePricePower = 0.69f;
constexpr float JobTimePricePower = 0.45f;

/// What each star of a building adds, by tier. A finished tier counts as all of its stars.
struct StarBonus {
    static constexpr int Tiers = 5;
    static constexpr int StarsPerTier = 5;

    // A tier outside 1 to 5 adds nothing, which also keeps the index inside the table.
    int WithinTier(int tier, int stars) const {
        return tier >= 1 && tier <= Tiers ? stars * PerStar[static_cast<size_t>(tier - 1)] : 0;
    }
    // For the town at tier 3 with 2 stars, two finished tiers give 5 * (50 + 100) = 750 and the
    // stars give 2 * 200 = 400, together 1150. Tier 0 gives 0, and tier 6 counts all five tiers as
    // finished.
    int Total(int tier, int stars) const {
        const int finishedTiers = std::clamp(tier, 1, Tiers + 1) - 1;
        return StarsPerTier * std::reduce(PerStar.begin(), PerStar.begin() + finishedTiers) + WithinTier(tier, stars);
    }

    std::array<int, Tiers> PerStar;
};

constexpr StarBonus TownPower{{50, 100, 200, 300, 500}};
constexpr StarBonus TreasuryChestPoints{{10, 30, 60, 120, 240}};

// States that are not a final result, `Wait` and `NotDefined`, earn nothing.
float ExperienceFactor(BattleResultState state) {
    switch (state) {
    case BattleResultState::Victory: return 2;
    case BattleResultState::Draw: return 0.2f;
    case BattleResultState::Defeat: return 0.1f;
    default: return 0;
    }
}

// A full stake of 8 brings 32 points for a victory, 4 for a draw and 2 for a defeat.
int ChestPointsForFullStake(BattleResultState state, int fullStake) {
    switch (state) {
    case BattleResultState::Victory: return 4 * fullStake;
    case BattleResultState::Draw: return RoundToInt(static_cast<float>(fullStake) * 0.5f);
    case BattleResultState::Defeat: return RoundToInt(static_cast<float>(fullStake) * 0.25f);
    default: return 0;
    }
}

} // namespace

int ResourceManager::GetMaxSpiritPoints() {
    const auto [tier, stars] = BuildingLevel::Of(BuildingType::Silo);
    // A silo at tier 3 with 4 stars adds 200 + 40 = 240 to the base. Tier 1 without stars adds
    // nothing, just like no silo.
    return Constants::Reference().MaxSpiritPointsBase + (tier >= 1 ? 100 * (tier - 1) + 10 * stars : 0);
}

int ResourceManager::GetSpiritPointsToBattle() {
    const auto [tier, stars] = BuildingLevel::Of(BuildingType::Farm);
    // Tier 3 with 2 stars gives 15 + 2 + 1 = 18. An unbuilt farm counts like tier 1 without stars,
    // which is 6. The result must stay above zero, since `ChestPointsGainedFromBattle` divides by
    // it.
    return tier >= 1 ? 5 * tier + stars + 1 : 6;
}

int ResourceManager::MaxTreasurePoints() {
    const auto [tier, stars] = BuildingLevel::Of(BuildingType::Treasury);
    return Constants::Reference().MaxTreasurePointsBase + GetTreasurePointsForTreasury(tier, stars);
}

int ResourceManager::GetTreasurePointsForTreasury(int tier, int subtier) {
    return TreasuryChestPoints.Total(tier, subtier);
}

int ResourceManager::TreasurePointsPerTreasurySubtier(int tier, int subtier) {
    return TreasuryChestPoints.WithinTier(tier, subtier);
}

int ResourceManager::GetMaxPowerScore() const {
    if (PowerScoreCheat) return CheatPowerScore;
    const auto [tier, stars] = BuildingLevel::Of(BuildingType::Town);
    return GetPowerScoreForTown(tier, stars) + PowerPerLevel * PlayerData().PlayerLevel;
}

int ResourceManager::GetPowerScoreForTown(int tier, int subtier) {
    return TownPower.Total(tier, subtier);
}

int ResourceManager::PowerScorePerTownSubtier(int tier, int subtier) {
    return TownPower.WithinTier(tier, subtier);
}

// Level 1 needs 440 - 420 = 20 points, and level 5 needs (4 * 0.1 * 2 + 1) * 440 - 420 = 372.
// Levels below 1 are turned away first, as the square root would get a negative number.
int ResourceManager::RequiredExperienceForNextLevel(int currentLevel) {
    if (currentLevel < 1) return 0;
    const auto gained = static_cast<float>(currentLevel - 1);
    return RoundToInt((gained * 0.1f * std::sqrt(gained) + 1) * 100 * 4.4f - 420);
}

int ResourceManager::ExperienceGainedFromBattle(BattleResultState state, int playerPowerScore, int opponentPowerScore) {
    // Zero divided by zero is not a number and would pass through the clamp. With only the
    // player's score at zero the ratio is infinite and is held to 5.
    if (playerPowerScore == 0 && opponentPowerScore == 0) return 0;
    const float ratio = Clamp(static_cast<float>(opponentPowerScore) / static_cast<float>(playerPowerScore), 0.2f, 5);
    // A victory over 1500 with a score of 1000 gives 1.5 * 25 * 2 = 75. The highest ratio, 5,
    // reaches the cap of 250 exactly.
    return std::clamp(RoundToInt(ratio * 25 * ExperienceFactor(state)), 0, MostExperiencePerBattle);
}

// Scales the prize by the share of the stake that was won: 4 battle points at a full stake of 8
// bring half of the victory prize of 32, which is 16. Negative battle points end at 0.
int ResourceManager::ChestPointsGainedFromBattle(BattleResultState state, int battlePoints) {
    const int fullStake = GetSpiritPointsToBattle();
    const auto fullPrize = static_cast<float>(ChestPointsForFullStake(state, fullStake));
    return std::max(0, RoundToInt(static_cast<float>(battlePoints) * fullPrize / static_cast<float>(fullStake)));
}

// Also books the gold against the daily limit, so call it once for each battle and pay out what it
// returns. The day starts with the first call at least 24 hours after the last reset, not at
// midnight.
int ResourceManager::GoldGainedFromBattle(int amount) {
    tarnhold::PlayerData& player = tarnhold::PlayerData::Current();
    if (const DateTime now = Clock::Now(); now - player.GoldFromBattleTimestamp >= TimeSpan::FromDays(1)) {
        player.GoldFromBattleTimestamp = now;
        player.GoldFromBattleCounter = 0;
    }
    const int left = Constants::Reference().MaxGoldPerDayFromBattle - player.GoldFromBattleCounter;
    // With a limit of 500 and 450 already gained, an amount of 80 is cut to 50. If the counter is
    // already past the limit, the answer is 0, not a negative gain.
    const int gained = left > 0 ? std::min(amount, left) : 0;
    player.GoldFromBattleCounter += gained;
    return gained;
}

int ResourceManager::CountAFKGoldReward(int wins) {
    // An unbuilt town has tier 0 and counts as tier 1, or the reward would vanish.
    const auto townTier = static_cast<float>(std::max(1, BuildingLevel::Of(BuildingType::Town).Tier));
    // From about 7,000 wins on the power leaves the range of a float.
    const float weight = std::min(std::pow(static_cast<float>(wins), 10.0f), std::numeric_limits<float>::max());
    // The logarithm makes gold grow slowly with wins: 0 wins give 2 per town tier and 10 wins give
    // 10, so a town of tier 3 brings 30.
    return RoundToInt(std::log10(weight + 100) * townTier);
}

int ResourceManager::CountAFKMoonstoneReward(int wins) {
    return std::min(wins, MostAwayGems);
}

// At tier 1 both powers are 1, so a base cost of 100 at upgrade level 3 comes to 106. At tier 2
// and level 5 the growth is 8 and the surcharge about 1.11, which makes 898 after the fraction is
// cut off.
int ResourceManager::BuildingUpgradeCostGold(float baseCost, float tier, float upgradeLevel) {
    const float growth = std::pow(tier, upgradeLevel / 5 + 2);
    const float surcharge = std::pow(tier, tier / 20 + 0.05f);
    return TruncateToInt(surcharge * (2 * upgradeLevel + growth * baseCost));
}

int ResourceManager::BuildingSubtierUpgradeTime(float baseTime, float upgradeLevel, float multiplier) {
    return TruncateToInt(upgradeLevel * multiplier + baseTime);
}

int ResourceManager::HardCurrencySubstitutionForTime(int timeLeftInSeconds, float power) {
    // Seconds become minutes before the power is taken. The floor keeps a wait that is almost over
    // from being free.
    return std::max(1, RoundToInt(std::pow(static_cast<float>(timeLeftInSeconds) / 60, power)));
}

// The type decides what `amount` means: seconds for the build, upgrade and job times, gold for
// `GoldAmount`. Any other type costs 0.
int ResourceManager::HardCurrencySubstitution(HardCurrencySubstitutionType type, int amount) {
    using enum HardCurrencySubstitutionType;
    if (type == BuildTime || type == UpgradeTime) return HardCurrencySubstitutionForTime(amount, BuildTimePricePower);
    if (type == GoldAmount) return HardCurrencySubstitutionForGold(amount);
    return type == JobTime ? HardCurrencySubstitutionForTime(amount, JobTimePricePower) : 0;
}

int ResourceManager::HardCurrencyCostForChestRewardUnlock(const RewardItemBase& rewardItem) {
    return ChestRewardUnlockPrice(rewardItem);
}

} // namespace tarnhold
