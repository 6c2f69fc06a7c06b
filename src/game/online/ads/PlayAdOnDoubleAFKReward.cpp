/*
 * Ties the doubling advertisement to the away reward popup: StartDoubleAd when showing is
 * considered, GiveReward on success, EndDoubleAd when showing fails.
 */
#include "game/online/ads/PlayAdOnDoubleAFKReward.h"

#include "engine/Scene.h"
#include "game/framework/popups/PopupManager.h"
#include "game/online/matchmaking/AFKMatchRewardPopup.h"

namespace tarnhold {

DESCRIBE(PlayAdOnDoubleAFKReward) {
    schema.Base<PlayAd>();
    FIELDS(_rewardMultiplier);
}

bool PlayAdOnDoubleAFKReward::CanBeShown() {
    // Asked before the base check, so StartDoubleAd has run even when the base then refuses.
    const bool isClaimed = PopupManager::Instance->AFKMatchRewardPopup->StartDoubleAd();
    return !isClaimed && PlayAd::CanBeShown();
}

void PlayAdOnDoubleAFKReward::OnRewardSuccess() {
    Log::Info("Doubling AFK rewards");
    PopupManager::Instance->AFKMatchRewardPopup->GiveReward(_rewardMultiplier);
}

void PlayAdOnDoubleAFKReward::OnShowFail() {
    PopupManager::Instance->AFKMatchRewardPopup->EndDoubleAd();
    PlayAd::OnShowFail();
}

} // namespace tarnhold
