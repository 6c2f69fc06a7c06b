/*
 * Turns a button into an offer of a rewarded advertisement. A click is reported, then either leads
 * to `AdManager` or to an error popup when nothing is ready. Each outcome of the show runs the
 * component's own method first and then the matching event for outside listeners.
 */
#include "game/online/ads/PlayAd.h"

#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/online/ads/AdManager.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

DESCRIBE(PlayAd) {
    FIELDS(RewardedAdSource, TriggerButton, OnReward, OnFail);
}

void PlayAd::OnCreate() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!TriggerButton) TriggerButton = &Object().Require<Button>();
    TriggerButton->OnClick.Subscribe(this, [this] { OnAdButtonClick(); });
}

void PlayAd::OnAdButtonClick() {
    // Sent before the availability check, so clicks that find no advertisement are counted too.
    AnalyticsManager::SendAnalyticsRewardedAdButtonClicked(RewardedAdSource);
    CanBeShown() ? ShowAd() : OnShowFail();
}

bool PlayAd::CanBeShown() {
    return AdManager::Instance->RewardedAvailable();
}

void PlayAd::ShowAd() {
    Log::Info("{} ad button has been clicked and showing ad", TypeDescription().Name);
    const auto onReward = [this] {
        Log::Info("{} ad button is giving rewards", TypeDescription().Name);
        OnRewardSuccess();
        OnReward();
    };
    const auto onClosedEarly = [this] {
        Log::Info("{} ad button reward fail", TypeDescription().Name);
        OnRewardFail();
        OnFail();
    };
    const auto onNotShown = [this] {
        Log::Info("{} ad button fail", TypeDescription().Name);
        OnShowFail();
        OnFail();
    };
    // The outcome usually comes frames later, when this component may be gone. The lambdas hold a
    // bare `this`, so each is tied to its lifetime.
    AdManager::Instance->ShowRewardedAd(RewardedAdSource, WhileAlive(this, onReward), WhileAlive(this, onClosedEarly),
                                        WhileAlive(this, onNotShown));
}

void PlayAd::OnShowFail() {
    PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::AdvertisementCouldNotLoad);
}

} // namespace tarnhold
