/*
 * Carries requests to the platform's advertising network and turns its signals into the game's
 * events and callbacks. Signals enter a locked buffer on whatever thread they come from;
 * `OnUpdate` empties it once a frame and dispatches each report. `Show` stores the options of the
 * request, and the first report that settles it, a reward, a close or a failed start, takes them
 * out again through `Finish`. Interstitials are loaded ahead, rewarded advertisements only checked
 * for readiness.
 */
#include "game/online/ads/IronSourceAdvertisementService.h"

#include "engine/Scene.h"
#include "game/online/LogText.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

using platform::AdKind;
using platform::AdSignal;

platform::AdNetwork& Network() {
    return platform::Platform::Get().Ads;
}

// Also covers reports that come while no request is stored, such as an interstitial loaded ahead:
// the options are empty then, and the source reads "Undefined".
std::string SourceOf(const ShowAdOptions& options) {
    return options.Source.empty() ? "Undefined" : options.Source;
}

} // namespace

DESCRIBE(IronSourceAdvertisementService) {}

void IronSourceAdvertisementService::EventBuffer::Add(AdKind kind, AdSignal signal, const std::string& message) {
    using enum EventType;
    // Initialised once even if several threads arrive together, and only read afterwards, so it
    // needs no lock. `at` throws for a signal that has no entry.
    static const OrderedMap<AdSignal, EventType> events{
        {AdSignal::Ready, Ready},
        {AdSignal::LoadFailed, LoadFailed},
        {AdSignal::ShowSucceeded, ShowStartSuccess},
        {AdSignal::ShowFailed, ShowStartFail},
        {AdSignal::Rewarded, RewardSuccess},
        {AdSignal::Clicked, Clicked},
        {AdSignal::Closed, Closed},
        {AdSignal::Opened, Opened},
    };
    const auto type = kind == AdKind::Rewarded ? AdvertisementType::Rewarded : AdvertisementType::Interstitial;
    const std::scoped_lock lock(Mutex);
    // For a rewarded advertisement the network has no word for a successful start but its opening.
    if (kind == AdKind::Rewarded && signal == AdSignal::Opened) Reports.push_back({type, ShowStartSuccess, ""});
    Reports.push_back({type, events.at(signal), message});
}

auto IronSourceAdvertisementService::EventBuffer::TakeAll() -> std::vector<Report> {
    const std::scoped_lock lock(Mutex);
    // The lock covers only the swap. The handlers run after it is released, so a signal raised
    // while they call the network can still be added; it waits for the next frame.
    return std::exchange(Reports, {});
}

void IronSourceAdvertisementService::Initialize() {
    SetGDPRConsent(true);
    // The listener holds its own share of the buffer, not `this`, so a signal that comes after the
    // component is gone still has somewhere to go.
    Network().Initialize(std::bind_front(&EventBuffer::Add, _eventBuffer));
    // Has the first interstitial on its way before anyone asks; later ones are requested after
    // each close.
    Network().LoadInterstitial();
    _initialized = true;
    Log::Info("{} initialized in gameobject {}", TypeDescription().Name, Object().Name());
}

void IronSourceAdvertisementService::SetGDPRConsent(bool consent) {
    _consent = consent;
    Log::Info("GDPR consent set to {}", FlagText(consent));
    Network().SetConsent(consent);
}

bool IronSourceAdvertisementService::RewardedAvailable() const {
    return Network().IsReady(AdKind::Rewarded);
}

bool IronSourceAdvertisementService::InterstitialAvailable() const {
    return Network().IsReady(AdKind::Interstitial);
}

void IronSourceAdvertisementService::ForceLoadInterstitial() {
    // Does nothing before `Initialize`, since the network has no listener until then.
    if (_initialized && !InterstitialAvailable()) Network().LoadInterstitial();
}

void IronSourceAdvertisementService::LogState() {
    Network().LogState();
}

void IronSourceAdvertisementService::OnPauseChanged(bool isPaused) {
    Network().SetPaused(isPaused);
}

void IronSourceAdvertisementService::Show(AdvertisementType type, ShowAdOptions options) {
    const AdKind kind = type == AdvertisementType::Rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    const std::string source = SourceOf(options);
    Log::Info("Attempting to show {} from source: {}", type, source);

    // A refusal is answered inside this call and fires no event. It leaves the stored options
    // alone, so a request still in progress keeps its callbacks.
    if (!Network().IsReady(kind)) {
        Log::Error("Failed to show {} from source: {} because it is not available", type, source);
        // Asks for another, so that a later attempt may find one ready.
        if (kind == AdKind::Interstitial) Network().LoadInterstitial();
        if (options.OnFailed) options.OnFailed();
        return;
    }
    // House advertisements are the same in every placement, and none is ever capped.
    Log::Info("Showing {} from source: {}{}", type, source,
              options.OverrideAdId.empty() ? "" : " with overriding id " + options.OverrideAdId);
    _currentShowAdOptions = std::move(options);
    // Whatever the network signals during this call waits in the buffer, so no event or callback
    // runs before `Show` has returned.
    Network().Show(kind);
}

void IronSourceAdvertisementService::OnUpdate() {
    for (const Report& report : _eventBuffer->TakeAll())
        RunGuarded("an advertisement's event", [&] { Dispatch(report); });
}

void IronSourceAdvertisementService::Dispatch(const Report& report) {
    const auto& [type, event, message] = report;
    const std::string source = SourceOf(_currentShowAdOptions);
    Log::Info("Advertisement event {} {} from source {} {} {}", type, NameOf(event), source, message,
              _currentShowAdOptions.Guid);

    // The first five cases only pass the news on and leave the request open; the last three settle
    // it.
    switch (event) {
    case EventType::Ready: return AdReady(type, source);
    case EventType::LoadFailed: return AdLoadFailed(type, message);
    case EventType::ShowStartSuccess: return AdShowStartSuccess(type, source);
    case EventType::Clicked: return AdClicked(type, source);
    case EventType::Opened: return AdOpened(type, source);
    // In the settling cases the event comes before the callback. `AdManager` has therefore
    // restored the audio and updated its pacing by the time the caller goes on, for instance to
    // the next battle.
    case EventType::ShowStartFail: AdShowStartFail(type, source, message); return Finish(&ShowAdOptions::OnFailed);
    // For a reward followed by a close, `OnReward` runs here and the options are emptied; the
    // close then still fires `AdClosed` but finds no callback to run.
    case EventType::RewardSuccess: AdRewardSuccess(type, source); return Finish(&ShowAdOptions::OnReward);
    case EventType::Closed:
        if (type == AdvertisementType::Interstitial) Network().LoadInterstitial();
        AdClosed(type, source);
        return Finish(&ShowAdOptions::OnClosed);
    }
    // The switch names every event the adapter reports; a value outside them is a programming error, not an event.
    throw std::out_of_range(fmt::format("The ad adapter reported an unknown event, {}", NameOf(event)));
}

void IronSourceAdvertisementService::Finish(std::function<void()> ShowAdOptions::* outcome) {
    // Emptied before the callback runs, because the callback may show another advertisement, whose
    // options must not be wiped afterwards.
    const ShowAdOptions options = std::exchange(_currentShowAdOptions, {});
    if (options.*outcome) (options.*outcome)();
}

} // namespace tarnhold
