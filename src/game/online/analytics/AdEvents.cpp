/*
 * Reports what happens to an advertisement, from the attempt to show it to a click or a failure.
 * Each operation asks the manager's gate first and then sends a backend event. All but the button
 * press end in SendAdEvent, which tells the analytics service twice, as a design event and as an
 * advertising event. Failures also pass through ReportAdError.
 */
#include "core/Strings.h"
#include "game/online/ads/AdSources.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/AnalyticsSinks.h"

namespace tarnhold {

// The advertising events of `AnalyticsManager`.

namespace {

using enum GameAnalyticsEvent;
using platform::AdAction;

// Only interstitial and rewarded advertisements have a counterpart in the service. Another type
// throws, so a new AdvertisementType needs its own case here before it is reported.
platform::AnalyticsAdType ConvertToGaAdType(AdvertisementType type) {
    switch (type) {
    case AdvertisementType::Interstitial: return platform::AnalyticsAdType::Interstitial;
    case AdvertisementType::Rewarded: return platform::AnalyticsAdType::RewardedVideo;
    default: throw std::out_of_range("advertisementType");
    }
}

/// The design key of an advertising event.
std::string AdEventKey(GameAnalyticsEvent member, AdvertisementType adType, const std::string& source) {
    return sinks::Key(member, {NameOf(adType), source});
}

// Builds the one text that both the log and the analytics service receive, so an entry in one can
// be found in the other.
std::string CreateAdErrorMessage(AdvertisementType type, const std::string& sdkName, const std::string& message) {
    return fmt::format("Unable to show an ad {} from sdk {} due to an error: {}", type, sdkName, message);
}

// The action and the design key are passed separately and nothing checks that they agree, so each
// caller must pair them, as Advertisement_0_1_Shown with AdAction::Show.
void SendAdEvent(GameAnalyticsEvent design, AdAction action, AdvertisementType type, const std::string& source,
                 const std::string& sdkName) {
    sinks::Service().Design(AdEventKey(design, type, source));
    sinks::Service().Ad(action, ConvertToGaAdType(type), sdkName, source);
}

// Logging at error level also wakes the hook that AnalyticsManager sets on the log. One failed
// advertisement can therefore reach the backend twice: as its own event and as a general "error"
// event.
void ReportAdError(AdvertisementType type, const std::string& sdkName, const std::string& message) {
    const std::string text = CreateAdErrorMessage(type, sdkName, message);
    Log::Error("{}", text);
    sinks::Service().Error("Warning", text);
}

} // namespace

void AnalyticsManager::SendAnalyticsAdAttemptedToShow(AdvertisementType adType, const std::string& adSource,
                                                      const std::string& sdkName) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("ad_attempted",
                                {{"AdvertisementSource", adSource}, {"AdvertisementType", NameOf(adType)}});
    SendAdEvent(Advertisement_0_1_AttemptedToShow, AdAction::Request, adType, adSource, sdkName);
}

void AnalyticsManager::SendAnalyticsAdShown(AdvertisementType adType, const std::string& adSource,
                                            const std::string& sdkName) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("ad_shown", {{"AdvertisementSource", adSource}, {"AdvertisementType", NameOf(adType)}});
    Log::Info("Advertisement {} from source {} with sdk {} shown", adType, adSource, sdkName);
    // The social network gets the shortened prefix, so a key that starts "Advertisement:Rewarded"
    // is passed on as "Ad:Rewarded". The design event sent next keeps the long form.
    sinks::Social(ReplaceAll(AdEventKey(Advertisement_0_1_Shown, adType, adSource), "Advertisement:", "Ad:"));
    SendAdEvent(Advertisement_0_1_Shown, AdAction::Show, adType, adSource, sdkName);
}

void AnalyticsManager::SendAnalyticsAdvertisementClicked(AdvertisementType adType, const std::string& adSource,
                                                         const std::string& sdkName) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("ad_clicked",
                                {{"AdvertisementType", NameOf(adType)}, {"AdvertisementSource", adSource}});
    Log::Info("Advertisement {} from source {} with sdk {} clicked", adType, adSource, sdkName);
    // Unlike the shown event, the key goes out with its prefix unchanged.
    sinks::Social(AdEventKey(Advertisement_0_1_Clicked, adType, adSource));
    SendAdEvent(Advertisement_0_1_Clicked, AdAction::Clicked, adType, adSource, sdkName);
}

void AnalyticsManager::SendAnalyticsAdShowFailed(AdvertisementType adType, const std::string& adSource,
                                                 const std::string& message, const std::string& sdkName) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics(
        "ad_show_failed",
        {{"ErrorMessage", message}, {"AdvertisementType", NameOf(adType)}, {"AdvertisementSource", adSource}});
    // Comes after the specific backend event, so "ad_show_failed" is sent before any "error" event
    // that the log hook adds.
    ReportAdError(adType, sdkName, message);
    SendAdEvent(Advertisement_0_1_ShowFailed, AdAction::FailedShow, adType, adSource, sdkName);
}

void AnalyticsManager::SendAnalyticsAdFailedToLoad(AdvertisementType adType, const std::string& message,
                                                   const std::string& sdkName) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("ad_load_failed", {{"ErrorMessage", message}, {"AdvertisementType", NameOf(adType)}});
    ReportAdError(adType, sdkName, message);
    // This operation is given no source, so "Undefined" stands in for it here, and the backend
    // event leaves the source out.
    SendAdEvent(Advertisement_0_FailedToLoad, AdAction::Undefined, adType, "Undefined", sdkName);
}

// Counts presses, whether or not an advertisement follows. No SDK is involved yet, so there is a
// design event but no advertising event, and the type is fixed to Rewarded.
void AnalyticsManager::SendAnalyticsRewardedAdButtonClicked(RewardedAdSource source) {
    if (!ShouldSendAnalytics()) return;
    sinks::SendPlayFabAnalytics("ad_button_clicked", {{"AdvertisementSource", NameOf(source)}});
    Log::Info("Clicked advertisement button Rewarded from source {}", source);
    sinks::Service().Design(AdEventKey(Advertisement_0_1_ButtonClicked, AdvertisementType::Rewarded, NameOf(source)));
}

} // namespace tarnhold
