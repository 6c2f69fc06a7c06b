#pragma once

#include "core/Event.h"
#include "game/online/ads/AdSources.h"

namespace tarnhold {

/// One request to show an advertisement. At most one of its callbacks runs: that of the first outcome.
struct ShowAdOptions {
    std::function<void()> OnClosed{};
    std::function<void()> OnReward{};
    /// May run inside the call that shows.
    std::function<void()> OnFailed{};
    /// A placement; empty for the default one.
    std::string OverrideAdId{};
    /// Tells requests apart in the log.
    std::string Guid{};
    /// Where the request comes from.
    std::string Source{};
};

/// The seam between the game and an advertising network.
class IAdvertisementService {
public:
    virtual void Initialize() = 0;
    virtual void SetGDPRConsent(bool consent) = 0;
    virtual bool GDPRConsent() const = 0;
    virtual std::string SdkName() const = 0;

    virtual bool RewardedAvailable() const = 0;
    virtual bool InterstitialAvailable() const = 0;
    virtual void ShowInterstitial(ShowAdOptions options) = 0;
    virtual void ShowRewarded(ShowAdOptions options) = 0;
    /// Asks for an interstitial unless one is ready.
    virtual void ForceLoadInterstitial() = 0;
    virtual void LogState() = 0;

    /// Events fire on the main thread, never inside a call that shows. The text is the request's source.
    using AdEvent = Event<AdvertisementType, const std::string&>;
    AdEvent AdReady;
    AdEvent AdShowStartSuccess;
    AdEvent AdRewardSuccess;
    AdEvent AdClicked;
    AdEvent AdClosed;
    AdEvent AdOpened;
    /// The text is the error's message.
    AdEvent AdLoadFailed;
    /// The source, then the error's message.
    Event<AdvertisementType, const std::string&, const std::string&> AdShowStartFail;

protected:
    ~IAdvertisementService() = default;
};

} // namespace tarnhold
