#pragma once

#include "core/DateTime.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/online/ads/IAdvertisementService.h"

namespace tarnhold {

/// Paces interstitials, runs rewarded advertisements, silences the game meanwhile and reports the outcomes.
class AdManager final : public ImmortalSingletonBase<AdManager> {
public:
    static void Describe(Schema<AdManager>& schema);

    using Outcome = std::function<void()>;

    /// The service on the manager's own object; throws when there is none.
    IAdvertisementService& AdvertisementService() const;

    void Initialize() { AdvertisementService().Initialize(); }
    void ForceLoadInterstitial() { AdvertisementService().ForceLoadInterstitial(); }
    void SetGDPRConsent(bool consent) { AdvertisementService().SetGDPRConsent(consent); }
    bool RewardedAvailable() const { return AdvertisementService().RewardedAvailable(); }
    bool InterstitialAvailable() const { return AdvertisementService().InterstitialAvailable(); }

    /// `onClosed` runs at once when no advertisement is due, or else when it closes; `onFailed` when it cannot show.
    void AttemptToShowInterstitial(InterstitialAdSource source, Outcome onClosed = {}, Outcome onFailed = {});

    /// One of the three runs: for the reward, for a close without it, or when nothing can be shown.
    void ShowRewardedAd(RewardedAdSource source, Outcome onGiveReward, Outcome onRewardFailed = {},
                        Outcome onFail = {});

private:
    void OnCreate() override;

    bool IsInterstitialDue(InterstitialAdSource source) const;
    /// Silences the game and makes the options of a request.
    ShowAdOptions BeginShow(AdvertisementType type, const std::string& source, Outcome onFailed);
    void RestoreAudio();

    void OnAdClosed(AdvertisementType type, const std::string& source);
    void OnAdRewarded(AdvertisementType type, const std::string& source);
    void OnAdShowFailed(AdvertisementType type, const std::string& source, const std::string& message);
    void OnAdLoadFailed(AdvertisementType type, const std::string& message);
    void OnAdClicked(AdvertisementType type, const std::string& source);

    /// Looked up on first use.
    mutable IAdvertisementService* _advertisementService = nullptr;
    int _battlesWithoutInterstitialCount = 0;
    DateTime _lastShownInterstitialTimeStamp;
    /// Whether the game was muted before the advertisement now showing; none without one.
    std::optional<bool> _muteStatus;
    bool _musicWasPlaying = false;
};

} // namespace tarnhold
