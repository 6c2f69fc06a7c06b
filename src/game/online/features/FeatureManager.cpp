/*
 * Builds each feature from the title data and the player's treatment, keeps it in the saved data,
 * and answers the game's questions from there. Initialize does the building; the getters read the
 * saved features at each call and do not ask the backend. Built-in backups supply the keys for
 * most features, and stand in for those that were never built. Once a feature is built, its status
 * alone decides, so a disabled one gives a default payload and not its backup.
 */
#include "game/online/features/FeatureManager.h"

#include "game/framework/player/IAPProduct.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/chests/RewardUnlockType.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "game/online/ads/AdSources.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureData.h"

namespace tarnhold {
namespace {

// Marks the payload as a backup, so that a caller can tell where it came from. The treatment stays
// at its default, so with the status Enabled the payload itself is what becomes active.
template <class T>
Feature<T> Backup(std::string_view id, T payload, FeatureStatus status = FeatureStatus::Enabled) {
    payload.DataSource = FeatureDataSource::Backup;
    return {std::string(id), {payload, status}};
}

/// The built-in features. They also tell every feature's key.
const FeatureData& Backups() {
    // Made on first use and then shared, so references into it stay valid while the game runs. The
    // status None for always-online makes its active payload the default one. Store products have
    // no entry, so their key is made in Initialize and their fallback in
    // GetStoreProductFeatureData.
    static const FeatureData backups{
        .BattleInterstitialFeatures = {Backup<BattleInterstitialFeatureData>(
                                           FeatureManager::MakeInterstitialPath(InterstitialAdSource::NextBattle),
                                           {.BattleInterval = 3, .MinimumIntervalSeconds = 45, .ShowAds = true}),
                                       Backup<BattleInterstitialFeatureData>(
                                           FeatureManager::MakeInterstitialPath(InterstitialAdSource::ReturnToKingdom),
                                           {})},
        .ChestRewardFeatureData =
            Backup<ChestRewardUnlockFeatureData>(FeatureManager::ChestRewardPath, {.UnlockType = RewardUnlockType::HC}),
        .AlwaysOnlineFeatureData =
            Backup<AlwaysOnlineFeatureData>(FeatureManager::AlwaysOnlinePath, {}, FeatureStatus::None),
        .ChestRerollFeatureData = Backup<ChestRerollFeatureData>(FeatureManager::ChestRerollPath, {.RerollCount = 1}),
        .ReviewRequestFeatureData = Backup<ReviewRequestFeatureData>(
            FeatureManager::ReviewRequestPath, {.MinimumCurrentWinStreakToShow = 1,
                                                .MinimumLevelToShow = 4,
                                                .DurationFromFirstLoginToShow = TimeSpan::FromDays(2),
                                                .IntervalToShow = TimeSpan::FromDays(3),
                                                .MinimumMatchCountToShow = 30}),
        .GauntletContinueFeatureData =
            Backup<GauntletContinueFeatureData>(FeatureManager::GauntletContinuePath, {.ContinueCount = 1}),
        .StoreProductFeatures = {},
        .BreadRefillFeatureData =
            Backup<BreadRefillFeatureData>(FeatureManager::BreadRefillPath, {.RefillBread = true}),
        .HidePlayerLevelFeatureData =
            Backup<HidePlayerLevelFeatureData>(FeatureManager::HidePlayerLevelPath, {.HidePlayerLevel = 1}),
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
    // A built feature carries its path as Id and so differs from the empty one, even when the
    // title data had nothing for it. The backup therefore serves only until the first Initialize,
    // or for a feature added since the save was written.
    return (saved == Feature<T>{} ? Backups().*member : saved).GetActiveFeatureDefinition();
}

template <class T>
void LogFeature(const Feature<T>& feature) {
    Log::Info("Initialized {}", feature.ToString());
}

template <class... T>
void LogFeatures(const Feature<T>&... features) {
    (LogFeature(features), ...);
}

/// The title data's definition of the feature; the default when the key is missing or does not read.
template <class T>
FeatureDefinition<T> GetGlobalFeatureDataOrDefault(const std::string& variableName,
                                                   FeatureDefinition<T> defaultValue = {}) {
    return PlayFabManager::Instance->GetTitleDataValueOrDefault<FeatureDefinition<T>>(variableName, defaultValue);
}

/// The player's treatment of the feature; the default without one.
template <class T>
T GetTreatmentFeatureDataOrDefault(const std::string& variableName, T defaultValue = {}) {
    return PlayFabManager::Instance->GetTreatmentValueOrDefault<T>(variableName, defaultValue);
}

// The same path is the key for both the title data and the treatment. If neither has a value, the
// result has the status None and so gives a default payload.
template <class T>
Feature<T> CreateFeature(const std::string& path) {
    Feature<T> feature{path, GetGlobalFeatureDataOrDefault<T>(path), GetTreatmentFeatureDataOrDefault<T>(path)};
    LogFeature(feature);
    return feature;
}

// Takes only the key from the backup; its payload is not copied into the saved data.
template <class T>
void Rebuild(Feature<T> FeatureData::* member) {
    Saved().*member = CreateFeature<T>((Backups().*member).Id);
}

// Replaces instead of adding, so repeated starts leave one entry per key, while entries with other
// keys stay. The path must not refer to the Id of an element in this list, because the erase would
// destroy it before it is used again.
template <class T>
void AddNewAndRemoveMatching(std::vector<Feature<T>>& features, const std::string& path) {
    std::erase_if(features, [&](const Feature<T>& feature) { return feature.Id == path; });
    features.push_back(CreateFeature<T>(path));
}

} // namespace

DESCRIBE(FeatureManager) {}

std::string FeatureManager::MakePropertyPath(std::string_view basePath, std::string_view propertyName) {
    return fmt::format("{}.{}", basePath, propertyName);
}

std::string FeatureManager::MakeInterstitialPath(InterstitialAdSource source) {
    return MakePropertyPath(InterstitialPath, NameOf(source));
}

std::string FeatureManager::MakeStoreProductPath(IAPProduct iapProduct) {
    return MakePropertyPath(StoreProductsPath, NameOf(iapProduct));
}

void FeatureManager::OnCreate() {
    // An instance that is not accepted as the singleton stops here and logs nothing.
    if (!InitializeSingleton()) return;
    Log::Info("Default backup features: \n");
    const FeatureData& backups = Backups();
    for (const auto& interstitial : backups.BattleInterstitialFeatures) LogFeatures(interstitial);
    LogFeatures(backups.ChestRewardFeatureData, backups.AlwaysOnlineFeatureData, backups.ChestRerollFeatureData,
                backups.ReviewRequestFeatureData, backups.GauntletContinueFeatureData, backups.BreadRefillFeatureData,
                backups.HidePlayerLevelFeatureData);
}

// Overwrites the saved features with what PlayFabManager holds at this moment, so the title data
// and treatments have to be there before the call. Until then the getters work with the previous
// run's features or the backups.
void FeatureManager::Initialize() {
    Log::Info("Features: \n");
    for (const auto& backup : Backups().BattleInterstitialFeatures)
        AddNewAndRemoveMatching(Saved().BattleInterstitialFeatures, backup.Id);
    Rebuild(&FeatureData::ChestRewardFeatureData);
    Rebuild(&FeatureData::AlwaysOnlineFeatureData);
    Rebuild(&FeatureData::ChestRerollFeatureData);
    AddNewAndRemoveMatching(Saved().StoreProductFeatures, MakeStoreProductPath(IAPProduct::StarterBundle1));
    Rebuild(&FeatureData::ReviewRequestFeatureData);
    Rebuild(&FeatureData::GauntletContinueFeatureData);
    Rebuild(&FeatureData::BreadRefillFeatureData);
    Rebuild(&FeatureData::HidePlayerLevelFeatureData);
}

// Looks for the source's name within the Id, among the saved features first and then the backups.
// The first match ends the search even if it is switched off, so a saved, disabled feature gives a
// default payload and hides its backup. A source found in neither gets the default too.
BattleInterstitialFeatureData FeatureManager::GetFeatureDefinition(InterstitialAdSource source) const {
    const std::string name = NameOf(source);
    // as_const gives both pointers the same type, which the braced list needs to be iterated.
    for (const FeatureData* features : {&std::as_const(Saved()), &Backups()})
        for (const auto& feature : features->BattleInterstitialFeatures)
            if (feature.Id.find(name) != std::string::npos) return feature.GetActiveFeatureDefinition();
    return {};
}

bool FeatureManager::IsInterstitialEnabled() const {
    // One source with ads is enough. Before anything is built, the backup for NextBattle makes
    // this true.
    return std::ranges::any_of(EnumValues<InterstitialAdSource>(),
                               [this](InterstitialAdSource source) { return GetFeatureDefinition(source).ShowAds; });
}

RewardUnlockType FeatureManager::GetChestRewardUnlockType() const {
    // The payload works out the type itself, so its fields are not read directly here.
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
    // Reached only with a value that none of the cases names.
    return false;
}

// Matches by product id, not by object. Without a match, the answer wraps a copy of the bundle and
// is marked as a backup, so the caller gets a product either way.
StoreProductFeatureData FeatureManager::GetStoreProductFeatureData(const StoreProduct& bundle) const {
    for (const StoreProductFeatureData& feature : GetStoreProductFeatures())
        if (feature.Product && feature.Product->GetId() == bundle.GetId()) return feature;
    return {FeatureDataSource::Backup, std::make_shared<StoreProduct>(bundle), bundle.GetId()};
}

// Gives one payload per saved entry, switched off or not, so a caller has to expect payloads
// without a product. No backups are added, and the list is empty until a store product has been
// built.
std::vector<StoreProductFeatureData> FeatureManager::GetStoreProductFeatures() const {
    std::vector<StoreProductFeatureData> payloads;
    for (const auto& feature : Saved().StoreProductFeatures) payloads.push_back(feature.GetActiveFeatureDefinition());
    return payloads;
}

} // namespace tarnhold
