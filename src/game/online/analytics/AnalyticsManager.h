/*
 * Declares the static calls through which game code reports events; their definitions are split
 * over several source files by subject. Callers need no instance, because the gates look up the
 * managers themselves and answer false while one is missing. The object exists for the log:
 * OnCreate hooks it and OnDestroy lets it go.
 */
#pragma once

#include "core/DateTime.h"
#include "core/Log.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/IslandTheme.h"
#include "game/online/analytics/GameAnalyticsProgression.h"

namespace tarnhold {

class Job;
class RewardItemBase;
struct BuildingData;
struct InventoryItem;
struct QuestProgression;
struct SoftCurrencyProductOffer;
struct StoreProductFeatureData;
// These enums can be named without their values only because the underlying type is given. It must
// match the one in the full definition, or the code does not compile.
enum class AdvertisementType : int;
enum class BattleCombatType : int;
enum class BattleResultState : int;
enum class ChestRewardClaimType : int;
enum class ChestRewardPosition : int;
enum class ChestType : int;
enum class JobType : int;
enum class RewardedAdSource : int;

// The names themselves are sent, through NameOf, so renaming a value changes the dimension that
// the service records.
NAMED_ENUM(GameAnalyticsCustomDimension01Values, NormalUser, DeveloperUser);

/// The one door through which the game reports what players do: each operation fans one game event out to the backend
/// and the analytics services. Nothing is reported for a developer account, unless an operation says "ungated", and
/// nothing at all while there is no manager. While the manager lives, every error in the log is reported too.
class AnalyticsManager final : public ImmortalSingletonBase<AnalyticsManager> {
public:
    static void Describe(Schema<AnalyticsManager>& schema);

    static constexpr size_t MaxStacktraceSize = 500;

    // Tells the two ends of a job or building apart, so that one operation can serve both.
    enum class ProgressionStatus { Start, Complete };

    // Describes one side of a battle; SendAnalyticsBattleResult takes the defender in this form.
    // Every field has a default, so a caller may fill in only what it knows.
    struct BattleParticipant {
        int PowerScore = 0;
        int Level = 0;
        bool IsPlayer = false;
        std::string Name{};
        // The type is qualified because the field has the same name, which would otherwise change
        // its meaning inside this struct.
        tarnhold::IslandTheme IslandTheme{};
        std::string ArtificialIntelligenceId{};
        std::string CastleHash{};
    };

    // One reward of a chest offer. Backend events carry both fields, while the design event for
    // each offered reward uses only the Id.
    struct ChestReward {
        ChestRewardClaimType ClaimType{};
        std::string Id{};
    };

    /// Lets the analytics services record; they are held back until the player has accepted the terms.
    static void EnableAnalytics();
    // Public because the file-local helpers behind the events call it too. It answers false, and
    // does not fail, while a needed manager is missing.
    static bool ShouldSendAnalytics();
    static void SetDimensions(bool isDeveloper);
    // Measures up to the moment of the call, from the start time that the save manager holds, so
    // it belongs at the end of a session.
    static void SendSessionLength();
    /// Once per save and step; ungated.
    static void SendTutorialProgressionEvent(GameAnalyticsProgression step);

    // Advertising.
    static void SendAnalyticsAdAttemptedToShow(AdvertisementType adType, const std::string& adSource,
                                               const std::string& sdkName);
    static void SendAnalyticsAdShown(AdvertisementType adType, const std::string& adSource, const std::string& sdkName);
    static void SendAnalyticsAdvertisementClicked(AdvertisementType adType, const std::string& adSource,
                                                  const std::string& sdkName);
    // The message comes before the SDK name. Both are strings, so swapping them compiles and
    // mislabels the event.
    static void SendAnalyticsAdShowFailed(AdvertisementType adType, const std::string& adSource,
                                          const std::string& message, const std::string& sdkName);
    static void SendAnalyticsAdFailedToLoad(AdvertisementType adType, const std::string& message,
                                            const std::string& sdkName);
    // Takes the enum, where the other advertising operations that have a source take its name as a
    // string.
    static void SendAnalyticsRewardedAdButtonClicked(RewardedAdSource source);

    // Battles. The three of the gauntlet are ungated.
    static void SendAnalyticsBattleStart(BattleCombatType combatType, IslandTheme theme);
    static void SendAnalyticsBattleResult(BattleCombatType combatType, BattleResultState resultState,
                                          const BattleParticipant& defender, int powerScore,
                                          const std::string& castleHash, float duration);
    static void SendAnalyticsBattleEnd(BattleCombatType combatType, BattleResultState resultState,
                                       const std::string& botName, float secondsPlayed);
    static void SendAnalyticsPvPBattleEnd(BattleCombatType combatType, BattleResultState resultState,
                                          int playerPowerScore, int opponentPowerScore);
    static void SendAnalyticsGauntletStart(int playerPowerScore, bool rewardedGame);
    static void SendAnalyticsGauntletWin(int gauntletStage);
    static void SendAnalyticsGauntletEnd(int gauntletWins, const std::string& rewardType, int rewardAmount);
    static void SendAnalyticsAfkRewardShown(int wins);

    // Kingdom, castle and progress.
    static void SendAnalyticsJobStarted(const Job& job) { SendJobEvent(job, ProgressionStatus::Start); }
    // Differs from the start event only in the status passed on; what a job event contains is
    // decided in SendJobEvent.
    static void SendAnalyticsJobEnded(const Job& job) { SendJobEvent(job, ProgressionStatus::Complete); }
    /// Ungated.
    static void SendAnalyticsBuilding(ProgressionStatus status, JobType jobType, const BuildingData& building);
    static void SendAnalyticsCastleBuildingStarted();
    static void SendAnalyticsCastleBuilding(TimeSpan timeSpent);
    static void SendAnalyticsCastleChanged(const std::string& castleMd5Hash);
    static void SendAnalyticsLevelUp(int newLevel);
    static void SendAnalyticsMerge(const InventoryItem& item);
    static void SendAnalyticsInventoryItemGained(const std::string& item);
    static void SendQuestAnalytics(const QuestProgression* progression);
    static void SendNotificationPressedAnalytics(const std::string& notificationType);

    // Chests.
    static void SendAnalyticsChestMenuOpen();
    static void SendAnalyticsChestOpen(ChestType type, const std::vector<ChestReward>& rewards);
    // Carries the same data as the open event, under its own names, so first offers and rerolled
    // ones can be counted apart.
    static void SendAnalyticsChestReroll(ChestType type, const std::vector<ChestReward>& rewards);
    static void SendAnalyticsChestRewardPosition(ChestRewardPosition position, ChestRewardClaimType claimType);
    // The flag only selects the design key. The backend event is the same for a claim by
    // advertisement and a plain one.
    static void SendAnalyticsChestClaimItem(bool adReward, const RewardItemBase& item);
    // Goes to the backend alone, with the rarity that the open and reroll events lack.
    static void SendAnalyticsChest(ChestType type, int rarity, const std::vector<ChestReward>& rewards);

    // Economy and store. Nothing is reported for the source "CHEAT".
    static void SendAnalyticsResourceGained(const std::string& currencyType, int amount, const std::string& sourceType,
                                            const std::string& sourceId);
    // Pass the amount spent as a positive number: 50 gems spent is 50, not -50. The direction is
    // told by the event name and the resource flow.
    static void SendAnalyticsResourceSpent(const std::string& currencyType, int positiveCurrencyAmount,
                                           const std::string& sourceType, const std::string& sourceId);
    static void SendAnalyticsStoreEntered();
    // Call it after the price has been taken, because the gold before the purchase is worked out
    // by adding the cost back.
    static void SendAnalyticsSoftCurrencyOfferPurchased(const SoftCurrencyProductOffer& offer);
    // The caller works out the remaining time; it is sent as text.
    static void SendBundleAnalytics(const StoreProductFeatureData& featureData, TimeSpan remainingTime);
    static void SendAnalyticsCouponClaimed(const std::string& bundleId, const std::vector<std::string>& items,
                                           const std::string& sourceType, const std::string& sourceId);
    static void SendAnalyticsForumOpened();
    static void SendAnalyticsFeedbackOpened();
    static void SendAnalyticsCreditsOpened();

    // Payment confirmations.
    static void SendAnalyticsHardCurrencyConfirmationShown(const std::string& productType);
    static void SendAnalyticsHardCurrencyConfirmationDeclined(const std::string& productType);
    // Call it before the gems are taken, because the current balance is reported as the one before
    // the purchase.
    static void SendAnalyticsHardCurrencyConfirmationConfirmed(const std::string& productType);
    static void SendAnalyticsInsufficientHardCurrencyPressed(const std::string& productType);
    static void SendAnalyticsSoftCurrencyConfirmationShown(const std::string& productType);
    static void SendAnalyticsSoftCurrencyConfirmationDeclined(const std::string& productType);
    static void SendAnalyticsSoftCurrencyConfirmationConfirmed(const std::string& productType);
    // The soft currency steps report the gold balance, the hard currency steps the gems.
    static void SendAnalyticsInsufficientSoftCurrencyPressed(const std::string& productType);

private:
    void OnCreate() override;
    // Releases the hook with the manager, so later errors in the log are no longer reported.
    void OnDestroy() override { _logHook.reset(); }

    /// The managers that any event needs exist.
    static bool CanSend();
    // Shared by the started and ended operations above, so both stay alike.
    static void SendJobEvent(const Job& job, ProgressionStatus status);

    // Empty until OnCreate has claimed the singleton; holding it here ties the hook's life to the
    // manager's.
    std::optional<Log::Hook> _logHook;
};

} // namespace tarnhold
