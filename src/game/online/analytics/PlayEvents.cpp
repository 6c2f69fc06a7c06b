/*
 * Reports battles, gauntlets, jobs, castle work, merges, quests and opened pages to the analytics
 * services. A method first asks a gate, ShouldSendAnalytics or CanSend, and sends nothing if the
 * answer is no. It then builds a map of named values for the PlayFab sink, fills a key template
 * for the design sink, or does both; the gauntlet events go to PlayFab and Facebook. Level,
 * currencies and experience are read from the current player data while an event is built, so they
 * show the state at the moment of the call.
 */
#include "game/battle/BattleCombatType.h"
#include "game/castle/inventory/InventoryItem.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/player/QuestProgression.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/kingdom/jobs/Job.h"
#include "game/kingdom/records/BuildingData.h"
#include "game/online/LogText.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/AnalyticsSinks.h"
#include "game/online/login/FacebookManager.h"

namespace tarnhold {

// The battle, kingdom and castle events of `AnalyticsManager`.

namespace {

using enum GameAnalyticsEvent;

constexpr const char* GauntletScene = "GauntletScene";

// Becomes the nested "Defender" map of battle_result. The theme goes out by its member name, so
// renaming a member of that enum changes the reported data.
Value RecordOf(const AnalyticsManager::BattleParticipant& participant) {
    return Value::Map({{"PowerScore", participant.PowerScore},
                       {"Level", participant.Level},
                       {"IsPlayer", participant.IsPlayer},
                       {"Name", participant.Name},
                       {"IslandTheme", NameOf(participant.IslandTheme)},
                       {"ArtificialIntelligenceId", participant.ArtificialIntelligenceId},
                       {"CastleHash", participant.CastleHash}});
}

// A status other than Start is reported as "Complete", so a further status would need a branch of
// its own here.
const char* StatusName(AnalyticsManager::ProgressionStatus status) {
    return status == AnalyticsManager::ProgressionStatus::Start ? "Start" : "Complete";
}

// Has no gate of its own: SendJobEvent and SendAnalyticsBuilding check theirs before they call it.
// Gems and gold are read now, so a call made after a job is paid for reports what is left.
void SendBackendJobEvent(AnalyticsManager::ProgressionStatus status, JobType type, const std::string& id) {
    const PlayerResourceData& resources = PlayerResourceData::Current();
    sinks::SendPlayFabAnalytics("job_event", {{"Progress", StatusName(status)},
                                              {"Type", NameOf(type)},
                                              {"Id", id},
                                              {"Level", PlayerData::Current().PlayerLevel},
                                              {"Gems", resources.Gems()},
                                              {"Gold", resources.Gold}});
}

} // namespace

void AnalyticsManager::SendAnalyticsBattleStart(BattleCombatType combatType, IslandTheme theme) {
    // The values are matched to the template by position: the combat type replaces "0" and the
    // theme replaces "1". Swapping them would still compile, but would file the event under
    // another key.
    if (ShouldSendAnalytics()) sinks::Design(Battle0_Start_PlayerTheme_1, {NameOf(combatType), NameOf(theme)});
}

void AnalyticsManager::SendAnalyticsBattleResult(BattleCombatType combatType, BattleResultState resultState,
                                                 const BattleParticipant& defender, int powerScore,
                                                 const std::string& castleHash, float duration) {
    if (!ShouldSendAnalytics()) return;
    // Experience, level and chest points are not passed in but read here. Whether they include the
    // battle's rewards depends on whether the caller grants those before or after this call.
    const PlayerResourceData& resources = PlayerResourceData::Current();
    sinks::SendPlayFabAnalytics("battle_result", {{"Defender", RecordOf(defender)},
                                                  {"Duration", duration},
                                                  {"CurrentExperience", resources.Experience},
                                                  {"CurrentFood", resources.SpiritPoints},
                                                  {"CurrentLevel", PlayerData::Current().PlayerLevel},
                                                  {"PowerScore", powerScore},
                                                  {"CastleHash", castleHash},
                                                  {"CurrentChestPoints", resources.ChestPoints},
                                                  {"BattleResult", NameOf(resultState)},
                                                  {"BattleCombatType", NameOf(combatType)}});
}

void AnalyticsManager::SendAnalyticsBattleEnd(BattleCombatType combatType, BattleResultState resultState,
                                              const std::string& botName, float secondsPlayed) {
    if (!ShouldSendAnalytics()) return;
    // The duration travels as the event's number and not in its key, so battles of 31 and 95
    // seconds share one key for the same combat type and result.
    sinks::Design(Battle0_1_SecondsPlayed, {NameOf(combatType), NameOf(resultState)}, secondsPlayed);
    // The bot name must stay the last value: a "2" within an earlier value would be taken for the
    // placeholder that the name fills.
    sinks::Design(Battle0_1_BotName_2, {NameOf(combatType), NameOf(resultState), botName});
}

void AnalyticsManager::SendAnalyticsPvPBattleEnd(BattleCombatType combatType, BattleResultState resultState,
                                                 int playerPowerScore, int opponentPowerScore) {
    if (!ShouldSendAnalytics()) return;
    // Stays empty when the opponent's score is 0, which would otherwise divide by zero; the event
    // is then sent without a number. The casts keep the fraction: 150 against 100 gives 1.5, where
    // integer division would give 1.
    std::optional<float> ratio;
    if (opponentPowerScore != 0) ratio = static_cast<float>(playerPowerScore) / static_cast<float>(opponentPowerScore);
    sinks::Design(Battle0_1_PvP, {NameOf(combatType), NameOf(resultState)}, ratio);
}

void AnalyticsManager::SendAnalyticsGauntletStart(int playerPowerScore, bool rewardedGame) {
    if (!CanSend()) return;
    sinks::SendPlayFabAnalytics("gauntlet_start",
                                {{"PlayerPowerScore", playerPowerScore}, {"RewardedGame", rewardedGame}});
    // Facebook gets the same facts as PlayFab, but as text: a score of 1200 is passed as "1200"
    // and the flag through FlagText.
    FacebookManager::LogAppEvent("gauntlet_start", std::to_string(playerPowerScore), GauntletScene,
                                 FlagText(rewardedGame));
}

void AnalyticsManager::SendAnalyticsGauntletWin(int gauntletStage) {
    if (!CanSend()) return;
    sinks::SendPlayFabAnalytics("gauntlet_win", {{"GauntletStage", gauntletStage}});
    FacebookManager::LogAppEvent("gauntlet_win", std::to_string(gauntletStage), GauntletScene, "");
}

void AnalyticsManager::SendAnalyticsGauntletEnd(int gauntletWins, const std::string& rewardType, int rewardAmount) {
    if (!CanSend()) return;
    sinks::SendPlayFabAnalytics(
        "gauntlet_end", {{"GauntletWins", gauntletWins}, {"RewardedGame", rewardType}, {"RewardAmount", rewardAmount}});
    // The reward is folded into one text, so a type "Gold" with an amount of 50 is passed as "Gold
    // 50", while PlayFab gets the two as separate values.
    FacebookManager::LogAppEvent("gauntlet_end", std::to_string(gauntletWins), GauntletScene,
                                 fmt::format("{} {}", rewardType, rewardAmount));
}

void AnalyticsManager::SendAnalyticsAfkRewardShown(int wins) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("afk_reward_shown", {{"Wins", wins}});
    // This template has no placeholder, hence the empty list; the wins go along as the event's
    // number.
    sinks::Design(AfkReward_Shown, {}, static_cast<float>(wins));
}

void AnalyticsManager::SendJobEvent(const Job& job, ProgressionStatus status) {
    // A job whose identifier is NotInUse is an empty slot to the analytics and is reported to
    // neither service.
    if (!ShouldSendAnalytics() || job.JobIdentifier == JobIdentifier::NotInUse) return;
    SendBackendJobEvent(status, job.JobType, NameOf(job.JobIdentifier));
    // The same status, type and identifier as in the backend event, here as the levels of a
    // progression under "Job". Both calls use StatusName, so the two services agree on the
    // wording.
    sinks::Service().Progression(StatusName(status), "Job", NameOf(job.JobType), NameOf(job.JobIdentifier));
}

// Sends the same job_event as SendJobEvent, but no progression. As a building has no job
// identifier here, its id is put together from its state: upgrade level 2 at tier 1 ends in
// "-Upgrade-2-Tier-1".
void AnalyticsManager::SendAnalyticsBuilding(ProgressionStatus status, JobType jobType, const BuildingData& building) {
    if (!CanSend()) return;
    SendBackendJobEvent(
        status, jobType,
        fmt::format("{}-Upgrade-{}-Tier-{}", building.BuildingType, building.UpgradeLevel, building.Tier));
}

// The start of castle building goes to the design sink alone, while the finished work goes to
// PlayFab alone, with the time spent as text.
void AnalyticsManager::SendAnalyticsCastleBuildingStarted() {
    if (ShouldSendAnalytics()) sinks::Design(Castle_Building);
}

void AnalyticsManager::SendAnalyticsCastleBuilding(TimeSpan timeSpent) {
    if (ShouldSendAnalytics()) sinks::SendPlayFabAnalytics("castle_built", {{"TimeSpent", timeSpent.ToString()}});
}

void AnalyticsManager::SendAnalyticsCastleChanged(const std::string& castleMd5Hash) {
    if (ShouldSendAnalytics()) sinks::SendPlayFabAnalytics("castle_changed", {{"Hash", castleMd5Hash}});
}

void AnalyticsManager::SendAnalyticsLevelUp(int newLevel) {
    if (ShouldSendAnalytics()) sinks::SendPlayFabAnalytics("level_up", {{"Level", newLevel}});
}

void AnalyticsManager::SendAnalyticsMerge(const InventoryItem& item) {
    if (!ShouldSendAnalytics()) return;
    const InventoryItemIdentifier identifier = item.Identifier();
    sinks::SendPlayFabAnalytics(
        "merge_item", {{"ItemType", NameOf(item.ItemType)},
                       {"ItemIdentifier", Value::Map({{"Type", identifier.Type}, {"Tier", identifier.Tier}})}});
    // Type and tier are joined into a single value, so all of it lands in the "0" of the template.
    // Digits such as those in "Tier-3" do no harm, because no later value is substituted after it.
    sinks::Design(Item_Merge_0, {fmt::format("{}-{}-Tier-{}", item.ItemType, identifier.Type, identifier.Tier)});
}

void AnalyticsManager::SendAnalyticsInventoryItemGained(const std::string& item) {
    if (ShouldSendAnalytics()) sinks::SendPlayFabAnalytics("inventory_item_gained", {{"InventoryItemName", item}});
}

void AnalyticsManager::SendQuestAnalytics(const QuestProgression* progression) {
    // A null progression is accepted and reports nothing, so callers need not check for one.
    if (!ShouldSendAnalytics() || !progression) return;
    sinks::SendPlayFabAnalytics("quest_progress", {{"QuestIdentifier", NameOf(progression->QuestIdentifier)},
                                                   {"QuestStatus", NameOf(progression->QuestStatus)},
                                                   {"CurrentStageIndex", progression->CurrentStageIndex}});
}

void AnalyticsManager::SendNotificationPressedAnalytics(const std::string& notificationType) {
    if (ShouldSendAnalytics())
        sinks::SendPlayFabAnalytics("notification_pressed", {{"NotificationType", notificationType}});
}

// One opening is reported under two names: "forum_opened" to PlayFab and "Forum:Entered" to the
// design sink. The feedback and credits methods below follow the same pattern.
void AnalyticsManager::SendAnalyticsForumOpened() {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("forum_opened");
    sinks::Design(Forum_Entered);
}

void AnalyticsManager::SendAnalyticsFeedbackOpened() {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("feedback_opened");
    sinks::Design(Feedback_Entered);
}

void AnalyticsManager::SendAnalyticsCreditsOpened() {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("credits_opened");
    sinks::Design(Credits_Entered);
}

} // namespace tarnhold
