#pragma once

#include "core/Question.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/HardCurrencyQueue.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/resources/ResourceType.h"

namespace tarnhold {

class RewardItemBase;
enum class BattleResultState : int;

NAMED_ENUM(HardCurrencySubstitutionType, None, BuildTime, GoldAmount, JobTime, UpgradeTime);

/// The one way to change the player's resources, and the home of the progression formulas. Each frame it also checks
/// for a level-up, regenerates spirit points and works through the gem queue.
/// A source type and a source id are labels that only analytics see.
class ResourceManager final : public ImmortalSingletonBase<ResourceManager> {
public:
    static void Describe(Schema<ResourceManager>& schema);

    static constexpr const char* RewardSource = "Reward";
    static constexpr const char* PurchaseSource = "Purchase";
    static constexpr const char* Subtraction = "Subtraction";
    static constexpr const char* RealMoneyPurchaseSource = "RealMoneyPurchase";
    /// The backend's currency codes.
    static constexpr const char* HcKey = PlayerResourceData::HcKey;
    static constexpr const char* ScKey = "SC";
    static constexpr int PowerPerLevel = 100;

    PlayerResourceData& PlayerResources() const { return PlayerResourceData::Current(); }
    tarnhold::PlayerData& PlayerData() const { return tarnhold::PlayerData::Current(); }

    /// None for a kind that is not counted.
    std::optional<int> GetResource(ResourceType type) const;
    /// Saves. False for gems and for kinds that are not counted.
    bool SetResource(ResourceType type, int value);
    /// Adds up to the maximum, or beyond it with `canOverflow`; reports and saves. Not for gems.
    bool GiveResource(ResourceType type, int amount, const std::string& sourceType, const std::string& sourceId,
                      bool canOverflow = false);
    /// Takes all of `amount`, reports and saves; or nothing (false) when it is 0 or more than the player has, so that
    /// no spend takes a counter below 0 whatever `canUnderflow` says.
    bool TakeResource(ResourceType type, int amount, const std::string& sourceType, const std::string& sourceId,
                      bool canUnderflow = false);
    bool HasEnoughResource(ResourceType type, double amount) const;
    static int GetResourceMinValue(ResourceType) { return 0; }
    int GetResourceMaxValue(ResourceType type) const;
    /// `value` + `change`, held within the limits unless allowed past them. A value already past a limit stays.
    static int ResolveResourceOverflow(int value, int change, int minValue, int maxValue, bool canUnderflow,
                                       bool canOverflow);

    using Completion = std::function<void()>;

    bool HasEnoughHardCurrency(int amount) const;
    /// Queues a gain of gems, which shows once the backend confirms it. `onFail` runs for every failed attempt.
    void AddHardCurrency(int amount, const std::string& sourceType, const std::string& sourceId,
                         Completion onSuccess = {}, Completion onFail = {});
    /// Queues a spend of gems; fails at once when the balance is too low or another spend is still queued.
    void SubtractHardCurrency(int amount, const std::string& sourceType, const std::string& sourceId,
                              const std::string& inventoryItemId, Completion onSuccess = {}, Completion onFail = {});

    // The progression formulas; see ProgressionFormulas.cpp.

    static int GetMaxSpiritPoints();
    /// What one battle takes from a player who has that much.
    static int GetSpiritPointsToBattle();
    /// The maximum of chest points.
    static int MaxTreasurePoints();
    static int GetTreasurePointsForTreasury(int tier, int subtier);
    static int TreasurePointsPerTreasurySubtier(int tier, int subtier);
    /// The castle's power budget.
    int GetMaxPowerScore() const;
    static int GetPowerScoreForTown(int tier, int subtier);
    static int PowerScorePerTownSubtier(int tier, int subtier);

    static int RequiredExperienceForNextLevel(int currentLevel);
    static int ExperienceGainedFromBattle(BattleResultState state, int playerPowerScore, int opponentPowerScore);
    /// `battlePoints` is the stake in spirit points.
    static int ChestPointsGainedFromBattle(BattleResultState state, int battlePoints);
    /// As much of `amount` as the daily limit allows, which is then counted against it.
    static int GoldGainedFromBattle(int amount);
    static int CountAFKGoldReward(int wins);
    static int CountAFKMoonstoneReward(int wins);

    static int BuildingUpgradeCostGold(float baseCost, float tier, float upgradeLevel);
    /// In seconds.
    static int BuildingSubtierUpgradeTime(float baseTime, float upgradeLevel, float multiplier);
    /// The gem price of skipping time: at least 1.
    static int HardCurrencySubstitutionForTime(int timeLeftInSeconds, float power);
    /// Gems never stand in for gold.
    static int HardCurrencySubstitutionForGold(int /*goldAmount*/) { return 0; }
    static int HardCurrencySubstitution(HardCurrencySubstitutionType type, int amount);
    static int HardCurrencyCostForChestRewardUnlock(const RewardItemBase& rewardItem);
    /// A chest reward prices itself, and only its own layer knows how.
    static inline constinit Question<int, const RewardItemBase&> ChestRewardUnlockPrice;

    /// Lifts the power budget out of the way.
    bool PowerScoreCheat = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void CheckLevelUpToNextLevel();
    void TimeToGiveBattlePoints();
    /// Refills spirit points for the minutes since the last grant, up to the maximum, and moves the stamp to now.
    void GiveBattlePoints(float elapsedMinutes);

    HardCurrencyQueue _hardCurrencyQueue;
};

} // namespace tarnhold
