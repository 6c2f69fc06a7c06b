// The shared popups of the online layer, which the popup manager holds but cannot name, and the work that it hands
// over to this layer when they are due.

#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/online/ads/AdManager.h"
#include "game/online/coupons/RedeemCodePopup.h"
#include "game/online/events/EventPopup.h"
#include "game/online/login/SocialLoginOptionPopup.h"
#include "game/online/matchmaking/AFKMatchRewardPopup.h"
#include "game/online/matchmaking/AwayRewardClaims.h"
#include "game/online/matchmaking/MatchmakingManager.h"
#include "game/online/prompts/ReviewRequestPopup.h"

namespace tarnhold {
namespace {

void DescribeOnlinePopups(Schema<PopupManager>& schema) {
    FIELDS(AFKMatchRewardPopup, EventPopup, SocialLoginOptionPopup, RedeemCodePopup, ReviewRequestPopup);
}

void FetchAwayReward(bool isFetchDue) {
    // A claim whose answer was lost comes first: the server may have taken its wins already.
    if (AwayRewardClaims::SendUnanswered() || !isFetchDue) return;
    MatchmakingManager::Instance->FetchAFKRewards(
        WhileAlive(PopupManager::Instance, [](bool success, const auto& reward) {
            if (!success) return;
            Log::Info("AFK rewards for {} wins", reward->Wins);
            PopupManager::Instance->OfferAwayReward(reward->Wins);
        }));
}

/// The away reward is offered with a doubling advertisement, so it waits until one can be shown.
void ShowAwayReward(std::optional<int>& wins) {
    if (AdManager::Instance->RewardedAvailable())
        PopupManager::Instance->AFKMatchRewardPopup->LoadPopup(*std::exchange(wins, std::nullopt));
}

[[maybe_unused]] const bool Registered = [] {
    PopupManager::DescribeLaterPopups(&DescribeOnlinePopups);
    PopupManager::OnReviewRequestDue.Subscribe(nullptr,
                                               [] { PopupManager::Instance->ReviewRequestPopup->ShowPopup(); });
    PopupManager::OnAwayRewardDue.Subscribe(nullptr, &FetchAwayReward);
    PopupManager::OnAwayRewardWaiting.Subscribe(nullptr, &ShowAwayReward);
    // Whenever the blocking popup closes, an interstitial is loaded for the next chance to show one.
    ScreenBlockingLoadingPopup::OnClosing.Subscribe(nullptr, [] {
        if (AdManager::Instance) AdManager::Instance->ForceLoadInterstitial();
    });
    return true;
}();

} // namespace
} // namespace tarnhold
