#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/online/ads/IAdvertisementService.h"

#include <mutex>

namespace tarnhold {

namespace platform {
enum class AdKind;
enum class AdSignal;
} // namespace platform

/// The adapter over the platform's advertising network. The network may report from any thread, so its reports are
/// queued, and acted on once a frame.
class IronSourceAdvertisementService final : public ImmortalSingletonBase<IronSourceAdvertisementService>,
                                             public IAdvertisementService {
public:
    static void Describe(Schema<IronSourceAdvertisementService>& schema);

    void Initialize() override;
    void SetGDPRConsent(bool consent) override;
    bool GDPRConsent() const override { return _consent; }
    std::string SdkName() const override { return "IronSource"; }

    bool RewardedAvailable() const override;
    bool InterstitialAvailable() const override;
    void ShowInterstitial(ShowAdOptions options) override { Show(AdvertisementType::Interstitial, std::move(options)); }
    void ShowRewarded(ShowAdOptions options) override { Show(AdvertisementType::Rewarded, std::move(options)); }
    void ForceLoadInterstitial() override;
    void LogState() override;

    /// What the network reports of an advertisement.
    enum class EventType : int {
        Ready,
        LoadFailed,
        ShowStartSuccess,
        ShowStartFail,
        RewardSuccess,
        Clicked,
        Closed,
        Opened
    };
    /// Its names, as `NAMED_ENUM` gives them to an enumeration outside a class.
    friend constexpr EnumSource SourceOfEnum(EventType) {
        return {"EventType",
                "Ready, LoadFailed, ShowStartSuccess, ShowStartFail, RewardSuccess, Clicked, Closed, Opened"};
    }

    /// The options of the show in progress; empty when none is.
    const ShowAdOptions& CurrentShowAdOptions() const { return _currentShowAdOptions; }

private:
    struct Report {
        AdvertisementType Type;
        EventType Event;
        std::string Message;
    };

    /// Shared with the network's listener, which may outlive the component.
    struct EventBuffer {
        void Add(platform::AdKind kind, platform::AdSignal signal, const std::string& message);
        std::vector<Report> TakeAll();

        std::mutex Mutex;
        std::vector<Report> Reports;
    };

    void OnUpdate() override;
    void OnPauseChanged(bool isPaused) override;

    void Show(AdvertisementType type, ShowAdOptions options);
    void Dispatch(const Report& report);
    /// Ends the current request with one of its callbacks.
    void Finish(std::function<void()> ShowAdOptions::* outcome);

    std::shared_ptr<EventBuffer> _eventBuffer = std::make_shared<EventBuffer>();
    ShowAdOptions _currentShowAdOptions;
    bool _consent = false;
    bool _initialized = false;
};

} // namespace tarnhold
