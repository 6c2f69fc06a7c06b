/*
 * Carries out the developers' buttons: granting resources, moving timers, showing ads and popups,
 * logging state and wiping the save. Each operation first asks IsDeveloper and does nothing for
 * other players, then acts on the managers of the running game. CheatResourcesAndItems writes its
 * changes with a save at its end. Grants made through Give carry CheatSource, which tells them
 * apart from earned ones.
 */
#include "game/onboarding/profile/DeveloperTools.h"

#include "core/Json.h"
#include "core/Strings.h"
#include "engine/Widgets.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/chests/ChestData.h"
#include "game/kingdom/chests/RewardUnlockType.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/ads/AdManager.h"
#include "game/online/ads/IAdvertisementService.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "game/online/matchmaking/AFKMatchRewardPopup.h"
#include "game/online/prompts/ReviewRequestPopup.h"

namespace tarnhold {
namespace {

constexpr int CheatGold = 10000;
constexpr int CheatGems = 10000;
constexpr int CheatPoints = 1000;
constexpr int CheatLevel = 99;
constexpr int CheatItemCount = 10;
// Bounds the weapons only; each interior has its own highest tier in the table below.
constexpr int HighestTier = 4;
constexpr int SecondsSkipped = 3600;

/// Interiors with the highest tier to grant. Pikemen come twice.
constexpr std::pair<RoomInterior, int> CheatInteriors[] = {
    {RoomInterior::ArcaneShield, 3},    {RoomInterior::ArcaneElement, 3}, {RoomInterior::FireElement, 3},
    {RoomInterior::ElectricElement, 3}, {RoomInterior::Footmen, 3},       {RoomInterior::Pikemen, 3},
    {RoomInterior::Archers, 3},         {RoomInterior::StarCaller, 1},    {RoomInterior::BlackHole, 1},
    {RoomInterior::NoClip, 1},          {RoomInterior::Pikemen, 3},
};

// The check belongs in each operation itself, since operations are registered by name and do not
// depend on the buttons being visible.
bool IsDeveloper() {
    return PlayerData::Current().IsDeveloper();
}

void Give(ResourceType type, int amount) {
    ResourceManager::Instance->GiveResource(type, amount, DeveloperTools::CheatSource, DeveloperTools::CheatSource);
}

void GiveItems() {
    InventoryManager& inventory = *InventoryManager::Instance;
    // By family, so that the inventory lists them that way.
    for (const MaterialFamily family : EnumValues<MaterialFamily>())
        for (const BlockMaterial material : EnumValues<BlockMaterial>())
            if (material >= BlockMaterial::WoodT1 && material < BlockMaterial::CrystalT4 &&
                FamilyOf(material) == family)
                inventory.AddRoomBlock(CheatItemCount, material, true, false);
    // Every tier from 1 up to the highest is granted, ten pieces each. The second entry for
    // Pikemen makes that twenty per tier.
    for (const auto& [interior, highestTier] : CheatInteriors)
        for (int tier = 1; tier <= highestTier; ++tier)
            inventory.AddInterior(CheatItemCount, tier, interior, true, false);
    using enum TowerTopArmStatus;
    // Four weapons in four tiers, ten of each, make 160 pieces.
    for (const TowerTopArmStatus weapon : {Catapult, Ballista, Trebutchet, Cannon})
        for (int tier = 1; tier <= HighestTier; ++tier) inventory.AddWeapon(CheatItemCount, tier, weapon, true, false);
}

} // namespace

// The operations named here are the ones open to the scene. ShowAnalyticsState is not among them.
DESCRIBE(DeveloperTools) {
    FIELDS(BattleResultCount, DevButtons, AnalyticsStateText);
    OPERATIONS(ToggleDevButtons, ToggleAnalytics, CheatResourcesAndItems, TimeskipButtonPressed, ShowInterstitial,
               ShowRewarded, ShowAFKReward, PrintActiveFeature, PrintSaves, PrintState, GenericRewardsTest,
               AdvanceActiveQuest, ShowReviewPopup, FetchInventoryAgain, ResetAndRestartGame);
}

void DeveloperTools::ToggleDevButtons() {
    if (IsDeveloper()) DevButtons->SetActive(!DevButtons->IsActiveSelf());
}

// The text is refreshed after the switch, so it shows the new state.
void DeveloperTools::ToggleAnalytics() {
    if (!IsDeveloper()) return;
    DeveloperAnalytics::ToggleSend();
    ShowAnalyticsState();
}

// Needs no developer check, because it only displays the setting and changes nothing.
void DeveloperTools::ShowAnalyticsState() {
    AnalyticsStateText->Text = SendAnalytics() ? "True" : "False";
}

// Grants resources, items, a theme, an avatar and a quest fragment, and sets the level to 99. The
// save comes last, so that it takes in everything granted before it.
void DeveloperTools::CheatResourcesAndItems() {
    if (!IsDeveloper()) return;
    PlayerManager::Instance->UniqueAddTheme(IslandTheme::Autumn);
    Give(ResourceType::Gold, CheatGold);
    Give(ResourceType::SpiritPoints, CheatPoints);
    Give(ResourceType::ChestPoints, CheatPoints);
    PlayerData::Current().PlayerLevel = CheatLevel;
    // Gems take their own path instead of Give, as their balance is kept by the backend.
    ResourceManager::Instance->AddHardCurrency(CheatGems, CheatSource, CheatSource);
    GiveItems();
    PlayerManager::Instance->UniqueAddAvatar(AvatarType::ReleasePioneer);
    QuestManager::Instance->UpdateFragments(QuestFragmentType::StarCallerUnlock, 1);
    SaveLoadManager::Instance->Save();
}

// Moves the waiting times of the game forward, but not all by the same amount: jobs and the soft
// currency offer by one hour, the chest reroll by a day, and timed bundles to just before their
// end.
void DeveloperTools::TimeskipButtonPressed() {
    if (!IsDeveloper()) return;
    Log::Info("Skipping 1 hour");
    for (Job& job : JobManager::Instance->GetActiveJobs()) job.SkipSeconds(SecondsSkipped);

    const TimeSpan day = TimeSpan::FromDays(1);
    DateTime& rerollStart = SaveLoadManager::Instance->CurrentChestData->RerollStartTimestamp;
    // A start two hours ago becomes one 26 hours ago. A start that is already a day old or more
    // stays, so pressing again does not push it further back.
    if (rerollStart > Clock::Now() - day) rerollStart = rerollStart - day;

    // Each bundle gets one minute from now, whatever time it had left, so its expiry can be
    // watched.
    for (TimedBundleInfo& bundle : StoreData::Current().ActiveTimedBundles)
        bundle.EndTime = Clock::Now() + TimeSpan::FromMinutes(1);
    // Together these two lines return the rating record to a state in which no rating was given
    // and no popup shown.
    BehaviourData::Current().HasGivenRating = false;
    BehaviourData::Current().LastRatingPopupShown = DateTime::Min();
    ProductManager::Instance->SkipSoftCurrencyOfferTime(TimeSpan::FromSeconds(SecondsSkipped));
}

// Asks the ad service directly, under the name of the NextBattle source. Both callbacks only write
// to the log.
void DeveloperTools::ShowInterstitial() {
    if (!IsDeveloper()) return;
    AdManager::Instance->AdvertisementService().ShowInterstitial({
        .OnClosed = [] { Log::Info("Success interstitial"); },
        .OnFailed = [] { Log::Info("Failed interstitial"); },
        .Source = NameOf(InterstitialAdSource::NextBattle),
    });
}

// Grants a single gold when the ad reports its reward, enough to see that the callback ran. The
// same failure callback serves for both remaining outcomes and grants nothing.
void DeveloperTools::ShowRewarded() {
    if (!IsDeveloper()) return;
    const auto reward = [] {
        Log::Info("Success rewarded");
        Give(ResourceType::Gold, 1);
    };
    const auto fail = [] { Log::Info("Failed rewarded"); };
    AdManager::Instance->ShowRewardedAd(RewardedAdSource::None, reward, fail, fail);
}

// The typed number of wins is trimmed before parsing, so " 12 " counts as 12. Text that is not a
// number leaves the popup closed, and the warning shows it untrimmed.
void DeveloperTools::ShowAFKReward() {
    if (!IsDeveloper()) return;
    const std::string typed = BattleResultCount->Text();
    if (const auto wins = ParseInt(Trim(typed)))
        PopupManager::Instance->AFKMatchRewardPopup->LoadPopup(*wins);
    else
        Log::Warning("Invalid string {}", typed);
}

// Logs the feature definitions of both interstitial sources and the unlock type of chest rewards,
// all as JSON.
void DeveloperTools::PrintActiveFeature() {
    if (!IsDeveloper()) return;
    for (const auto source : {InterstitialAdSource::NextBattle, InterstitialAdSource::ReturnToKingdom})
        Log::Info("{}", ToJson(FeatureManager::Instance->GetFeatureDefinition(source)));
    Log::Info("{}", ToJson(FeatureManager::Instance->GetChestRewardUnlockType()));
}

void DeveloperTools::PrintSaves() {
    if (IsDeveloper()) SaveLoadManager::Instance->LogSaveData();
}

void DeveloperTools::PrintState() {
    if (!IsDeveloper()) return;
    SaveLoadManager::Instance->LogCurrentData();
    AdManager::Instance->AdvertisementService().LogState();
}

void DeveloperTools::FetchInventoryAgain() {
    if (IsDeveloper()) PlayFabManager::Instance->AddToInventory();
}

void DeveloperTools::GenericRewardsTest() {
    if (!IsDeveloper()) return;
    GenericRewardsPopup& popup = *PopupManager::Instance->GenericRewardsPopup;
    // The rewards are set before the popup is loaded, so that it has something to show: 10 gems
    // and 20 gold.
    popup.SetRewards({{GenericRewardType::Gems, 10}, {GenericRewardType::Gold, 20}});
    popup.LoadReward();
}

// Only the first active quest moves on; with none active nothing happens. The list is held by
// value, so it stays whole while the manager changes its quests.
void DeveloperTools::AdvanceActiveQuest() {
    if (!IsDeveloper()) return;
    const std::vector<QuestProgression> quests = QuestManager::Instance->GetActiveQuests();
    if (!quests.empty()) QuestManager::Instance->AdvanceQuest(quests.front().QuestIdentifier);
}

void DeveloperTools::ShowReviewPopup() {
    if (IsDeveloper()) PopupManager::Instance->ReviewRequestPopup->ShowPopup();
}

// The saved data is cleared before the program ends, so the next launch begins without it. That
// launch is left to the user, as the call only quits.
void DeveloperTools::ResetAndRestartGame() {
    if (!IsDeveloper()) return;
    Log::Info("Resetting and restarting the game");
    SaveLoadManager::Instance->ClearAllData();
    World::Quit();
}

} // namespace tarnhold
