#include "game/online/features/FeatureManager.h"

#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureData.h"

namespace tarnhold {
namespace {

constexpr const char* StarterBundlePath = "Store.DynamicProducts.StarterBundle1";

template <class T>
Feature<T> Backup(const char* id, T payload, FeatureStatus status = FeatureStatus::Enabled) {
    payload.DataSource = FeatureDataSource::Backup;
    return {id, {payload, status}};
}

/// The built-in features. They also tell every feature's key.
const FeatureData& Backups() {
    static const FeatureData backups{
        .BattleInterstitialFeatures = {Backup<BattleInterstitialFeatureData>(
                                           "Ad.Interstitial.NextBattle",
                                           {.BattleInterval = 3, .MinimumIntervalSeconds = 45, .ShowAds = true}),
                                       Backup<BattleInterstitialFeatureData>("Ad.Interstitial.ReturnToKingdom", {})},
        .ChestRewardFeatureData =
            Backup<ChestRewardUnlockFeatureData>("Chest.Reward", {.UnlockType = RewardUnlockType::HC}),
        .AlwaysOnlineFeatureData = Backup<AlwaysOnlineFeatureData>("Popup.AlwaysOnline", {}, FeatureStatus::None),
        .ChestRerollFeatureData = Backup<ChestRerollFeatureData>("Chest.Reroll", {.RerollCount = 1}),
        .ReviewRequestFeatureData =
            Backup<ReviewRequestFeatureData>("Review.Request", {.MinimumCurrentWinStreakToShow = 1,
                                                                .MinimumLevelToShow = 4,
                                                                .DurationFromFirstLoginToShow = TimeSpan::FromDays(2),
                                                                .IntervalToShow = TimeSpan::FromDays(3),
                                                                .MinimumMatchCountToShow = 30}),
        .GauntletContinueFeatureData = Backup<GauntletContinueFeatureData>("Gauntlet.Continue", {.ContinueCount = 1}),
        .StoreProductFeatures = {},
        .BreadRefillFeatureData = Backup<BreadRefillFeatureData>("Bread.Refill", {.RefillBread = true}),
        .HidePlayerLevelFeatureData = Backup<HidePlayerLevelFeatureData>("Level.Hide", {.HidePlayerLevel = 1}),
    };
    return backups;
}

FeatureData& Saved() {
    return *SaveLoadManager::Instance->CurrentFeatureData;
}

/// The active payload of the saved feature, or of its backup while that has never been built.
template <class T>
T Active(Feature<T> FeatureData::* member) {
    const Feature<T>& saved = Saved().*member;
    return (saved == Feature<T>{} ? Backups().*member : saved).GetActiveFeatureDefinition();
}

template <class... T>
void LogFeatures(const Feature<T>&... features) {
    (Log::Info("Initialized {}", features.ToString()), ...);
}

template <class T>
Feature<T> CreateFeature(const std::string& path) {
    const PlayFabManager& backend = *PlayFabManager::Instance;
    Feature<T> feature{path, backend.GetTitleDataValueOrDefault<FeatureDefinition<T>>(path),
                       backend.GetTreatmentValueOrDefault<T>(path)};
    LogFeatures(feature);
    return feature;
}

template <class T>
void Rebuild(Feature<T> FeatureData::* member) {
    Saved().*member = CreateFeature<T>((Backups().*member).Id);
}

template <class T>
void AddNewAndRemoveMatching(std::vector<Feature<T>>& features, const std::string& path) {
    std::erase_if(features, [&](const Feature<T>& feature) { return feature.Id == path; });
    features.push_back(CreateFeature<T>(path));
}

} // namespace

DESCRIBE(FeatureManager) {}

void FeatureManager::OnCreate() {
    if (!InitializeSingleton()) return;
    Log::Info("Default backup features: \n");
    const FeatureData& backups = Backups();
    for (const auto& interstitial : backups.BattleInterstitialFeatures) LogFeatures(interstitial);
    LogFeatures(backups.ChestRewardFeatureData, backups.AlwaysOnlineFeatureData, backups.ChestRerollFeatureData,
                backups.ReviewRequestFeatureData, backups.GauntletContinueFeatureData, backups.BreadRefillFeatureData,
                backups.HidePlayerLevelFeatureData);
}

void FeatureManager::Initialize() {
    Log::Info("Features: \n");
    for (const auto& backup : Backups().BattleInterstitialFeatures)
        AddNewAndRemoveMatching(Saved().BattleInterstitialFeatures, backup.Id);
    Rebuild(&FeatureData::ChestRewardFeatureData);
    Rebuild(&FeatureData::AlwaysOnlineFeatureData);
    Rebuild(&FeatureData::ChestRerollFeatureData);
    AddNewAndRemoveMatching(Saved().StoreProductFeatures, StarterBundlePath);
    Rebuild(&FeatureData::ReviewRequestFeatureData);
    Rebuild(&FeatureData::GauntletContinueFeatureData);
    Rebuild(&FeatureData::BreadRefillFeatureData);
    Rebuild(&FeatureData::HidePlayerLevelFeatureData);
}

BattleInterstitialFeatureData FeatureManager::GetFeatureDefinition(InterstitialAdSource source) const {
    const std::string name = NameOf(source);
    for (const FeatureData* features : {&std::as_const(Saved()), &Backups()})
        for (const auto& feature : features->BattleInterstitialFeatures)
            if (feature.Id.find(name) != std::string::npos) return feature.GetActiveFeatureDefinition();
    return {};
}

bool FeatureManager::IsInterstitialEnabled() const {
    return std::ranges::any_of(EnumValues<InterstitialAdSource>(),
                               [this](InterstitialAdSource source) { return GetFeatureDefinition(source).ShowAds; });
}

RewardUnlockType FeatureManager::GetChestRewardUnlockType() const {
    return Active(&FeatureData::ChestRewardFeatureData).GetUnlockType();
}

int FeatureManager::GetChestRerollCount() const {
    return Active(&FeatureData::ChestRerollFeatureData).RerollCount;
}

int FeatureManager::GetGauntletContinueCount() const {
    return GetGauntletContinueFeatureData().ContinueCount;
}

bool FeatureManager::GetBreadRefill() const {
    return GetBreadRefillFeatureData().RefillBread;
}

int FeatureManager::GetHidePlayerLevel() const {
    return GetHidePlayerLevelFeatureData().HidePlayerLevel;
}

GauntletContinueFeatureData FeatureManager::GetGauntletContinueFeatureData() const {
    return Active(&FeatureData::GauntletContinueFeatureData);
}

BreadRefillFeatureData FeatureManager::GetBreadRefillFeatureData() const {
    return Active(&FeatureData::BreadRefillFeatureData);
}

HidePlayerLevelFeatureData FeatureManager::GetHidePlayerLevelFeatureData() const {
    return Active(&FeatureData::HidePlayerLevelFeatureData);
}

ReviewRequestFeatureData FeatureManager::GetReviewRequestFeature() const {
    return Active(&FeatureData::ReviewRequestFeatureData);
}

AlwaysOnlineFeatureData FeatureManager::GetActiveAlwaysOnlineFeatureData() const {
    return Active(&FeatureData::AlwaysOnlineFeatureData);
}

bool FeatureManager::ShouldForceOnline(AlwaysOnlineLocation location) const {
    const AlwaysOnlineFeatureData screens = GetActiveAlwaysOnlineFeatureData();
    switch (location) {
    case AlwaysOnlineLocation::Kingdom: return screens.ShowInKingdom;
    case AlwaysOnlineLocation::Store: return screens.ShowInStore;
    case AlwaysOnlineLocation::CastleBuilding: return screens.ShowInCastleBuilding;
    case AlwaysOnlineLocation::Battle: return screens.ShowInBattle;
    }
    return false;
}

StoreProductFeatureData FeatureManager::GetStoreProductFeatureData(const StoreProduct& bundle) const {
    for (const StoreProductFeatureData& feature : GetStoreProductFeatures())
        if (feature.Product && feature.Product->GetId() == bundle.GetId()) return feature;
    return {FeatureDataSource::Backup, std::make_shared<StoreProduct>(bundle), bundle.GetId()};
}

std::vector<StoreProductFeatureData> FeatureManager::GetStoreProductFeatures() const {
    std::vector<StoreProductFeatureData> payloads;
    for (const auto& feature : Saved().StoreProductFeatures) payloads.push_back(feature.GetActiveFeatureDefinition());
    return payloads;
}

} // namespace tarnhold
