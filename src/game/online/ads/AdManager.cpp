/*
 * Decides whether an interstitial is due, mutes the game around each advertisement and reports
 * what became of it. A request goes through `BeginShow`, which mutes and prepares the options, and
 * then to the service on the same object. The outcome comes back by two ways: the service's
 * events, which drive the audio, the pacing and the analytics here, and the options' callbacks,
 * which belong to whoever asked. The pacing rests on a count and a time that closed interstitials
 * reset.
 */
#include "game/online/ads/AdManager.h"

#include "engine/Scene.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Utility.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/records/StoreData.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

constexpr float MusicReturnSeconds = 1;

} // namespace

DESCRIBE(AdManager) {}

void AdManager::OnCreate() {
    // On a false return nothing is subscribed, so this object neither counts nor reports any
    // advertisement.
    if (!InitializeSingleton()) return;
    IAdvertisementService& service = AdvertisementService();
    service.AdShowStartFail.Subscribe(this, &AdManager::OnAdShowFailed);
    service.AdLoadFailed.Subscribe(this, &AdManager::OnAdLoadFailed);
    service.AdClicked.Subscribe(this, &AdManager::OnAdClicked);
    service.AdClosed.Subscribe(this, &AdManager::OnAdClosed);
    service.AdRewardSuccess.Subscribe(this, &AdManager::OnAdRewarded);
    Log::Info("Ad manager initialized");
}

IAdvertisementService& AdManager::AdvertisementService() const {
    // The service sits on the same object, and lives exactly as long.
    if (!_advertisementService) _advertisementService = Object().Get<IAdvertisementService>();
    // A failed lookup leaves the pointer null, so every later call looks again before it throws.
    if (_advertisementService) return *_advertisementService;
    throw std::logic_error(
        fmt::format("AdManager in gameobject {} doesn't have IAdvertisementService as component", Object().Name()));
}

bool AdManager::IsInterstitialDue(InterstitialAdSource source) const {
    // A purchase stops interstitials altogether, whatever the pacing says. Rewarded advertisements
    // do not pass through this check.
    if (SaveLoadManager::Instance->CurrentStoreData->HasPurchases) return false;
    const BattleInterstitialFeatureData pacing = FeatureManager::Instance->GetFeatureDefinition(source);
    return pacing.ShouldShowAd(_lastShownInterstitialTimeStamp, _battlesWithoutInterstitialCount);
}

void AdManager::AttemptToShowInterstitial(InterstitialAdSource source, Outcome onClosed, Outcome onFailed) {
    if (!IsInterstitialDue(source)) {
        // Each request that is not due counts towards the next one: after a closed interstitial,
        // two such requests take the count from 0 to 2, and `ShouldShowAd` is asked with 2 the
        // next time. `onClosed` still runs, so the caller can use it to go on in both cases.
        ++_battlesWithoutInterstitialCount;
        if (onClosed) onClosed();
        return;
    }
    ShowAdOptions options = BeginShow(AdvertisementType::Interstitial, NameOf(source), std::move(onFailed));
    options.OnClosed = std::move(onClosed);
    AdvertisementService().ShowInterstitial(std::move(options));
}

void AdManager::ShowRewardedAd(RewardedAdSource source, Outcome onGiveReward, Outcome onRewardFailed, Outcome onFail) {
    ShowAdOptions options = BeginShow(AdvertisementType::Rewarded, NameOf(source), std::move(onFail));
    options.OnReward = std::move(onGiveReward);
    // The service runs only the callback of the first outcome, so a close gets here only if no
    // reward came before it.
    options.OnClosed = std::move(onRewardFailed);
    AdvertisementService().ShowRewarded(std::move(options));
}

ShowAdOptions AdManager::BeginShow(AdvertisementType type, const std::string& source, Outcome onFailed) {
    // A request during an advertisement must not take its silence for the player's choice.
    if (AudioManager* audio = AudioManager::Instance; audio && !_muteStatus) {
        // Holding a value at all marks the game as silenced by an advertisement; the value itself
        // is the earlier setting. With sound on it holds false, which still counts as silenced.
        _muteStatus = audio->SoundEffectsMuted;
        _musicWasPlaying = audio->IsMusicPlaying();
        audio->Mute(true);
    }
    AnalyticsManager::SendAnalyticsAdAttemptedToShow(type, source, AdvertisementService().SdkName());

    // The service may refuse a request without firing an event, so the callback has to restore the
    // audio itself. After a failure event the audio is already back and the second restore does
    // nothing. The sound returns before the caller's code runs.
    const auto restoreAndFail = [this, onFailed] {
        RestoreAudio();
        if (onFailed) onFailed();
    };
    // `OnClosed` and `OnReward` stay empty here; the two callers fill in those they need.
    return {.OnFailed = restoreAndFail, .Guid = Utility::NewGuid(), .Source = source};
}

void AdManager::RestoreAudio() {
    if (!_muteStatus) return;
    // The exchange empties the marker, so a reward followed by a close restores only once. A
    // player who had muted the game gets `Mute(true)` and stays muted.
    AudioManager::Instance->Mute(*std::exchange(_muteStatus, std::nullopt));
    if (_musicWasPlaying) AudioManager::Instance->ResumeMusic(MusicReturnSeconds);
}

void AdManager::OnAdClosed(AdvertisementType type, const std::string& source) {
    // Only interstitials are paced, and their interval runs from the close. A rewarded
    // advertisement is reported as shown when it gives its reward, so reporting it here too would
    // count it twice.
    if (type == AdvertisementType::Interstitial) {
        _battlesWithoutInterstitialCount = 0;
        _lastShownInterstitialTimeStamp = Clock::Now();
        AnalyticsManager::SendAnalyticsAdShown(type, source, AdvertisementService().SdkName());
    }
    RestoreAudio();
}

void AdManager::OnAdRewarded(AdvertisementType type, const std::string& source) {
    AnalyticsManager::SendAnalyticsAdShown(type, source, AdvertisementService().SdkName());
    RestoreAudio();
}

void AdManager::OnAdShowFailed(AdvertisementType type, const std::string& source, const std::string& message) {
    // An interstitial that failed to start counts like one that was not due, which brings the next
    // one closer.
    if (type == AdvertisementType::Interstitial) ++_battlesWithoutInterstitialCount;
    RestoreAudio();
    AnalyticsManager::SendAnalyticsAdShowFailed(type, source, message, AdvertisementService().SdkName());
}

// Loading happens apart from any show, so neither the audio nor the pacing is touched.
void AdManager::OnAdLoadFailed(AdvertisementType type, const std::string& message) {
    AnalyticsManager::SendAnalyticsAdFailedToLoad(type, message, AdvertisementService().SdkName());
}

void AdManager::OnAdClicked(AdvertisementType type, const std::string& source) {
    AnalyticsManager::SendAnalyticsAdvertisementClicked(type, source, AdvertisementService().SdkName());
}

} // namespace tarnhold
