/*
 * Shows the away reward and turns a tap, or a finished advertisement, into one claim. LoadPopup
 * resets the claim state and fills in the texts; Accept closes the gate, shows the spinner and
 * hands over to AwayRewardClaims; OnClaimAnswered takes the spinner away and plays the gold or an
 * error. The claimed flag and the pending advertisement flag together decide whether Accept may go
 * on.
 */
#include "game/online/matchmaking/AFKMatchRewardPopup.h"

#include "engine/Widgets.h"
#include "engine/animation/Animator.h"
#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/ads/PlayAdOnDoubleAFKReward.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/matchmaking/AwayRewardClaims.h"

namespace tarnhold {
namespace {

constexpr float FailureMessageSeconds = 5;

} // namespace

DESCRIBE(AFKMatchRewardPopup) {
    FIELDS(_description, _rewards, _adReward, _regularReward, _acceptButton, _doubleButton, PlayAdOnDoubleAfkReward,
           _map, _animator);
    OPERATIONS(Accept, EndDoubleAd, ClosePopup);
}

void AFKMatchRewardPopup::LoadPopup(int wins) {
    if (wins == 0) return;
    SetButtonsInteractable(true);
    _claimed = false;
    AnalyticsManager::SendAnalyticsAfkRewardShown(wins);
    _wins = wins;
    Object().SetActive(true);
    UpdateContent(wins);
}

void AFKMatchRewardPopup::ClosePopup() {
    Object().SetActive(false);
}

void AFKMatchRewardPopup::UpdateContent(int wins) {
    const int gold = ResourceManager::CountAFKGoldReward(wins);
    _description->Text = Translate(LocalizationKey::AFKPopupDescription, wins);
    _rewards->Text = Translate(LocalizationKey::AFKReward, gold);
    // The multiplier applies to the gold alone. With 100 gold and a multiplier of 3 the label
    // offers 300, while the moonstones depend only on the wins.
    _adReward->Text = fmt::format("<sprite=30> {} + <sprite=31> {}", gold * PlayAdOnDoubleAfkReward->Multiplier(),
                                  ResourceManager::CountAFKMoonstoneReward(wins));
    _regularReward->Text = fmt::format("<sprite=30> {}", gold);
}

void AFKMatchRewardPopup::SetButtonsInteractable(bool interactable) {
    _acceptButton->Interactable = interactable;
    _doubleButton->Interactable = interactable;
}

bool AFKMatchRewardPopup::StartDoubleAd() {
    // From here Accept returns early, so a tap on the plain button cannot claim the single reward
    // while the advertisement runs. EndDoubleAd lifts this.
    _doubleRewardAdPending = true;
    return _claimed;
}

void AFKMatchRewardPopup::GiveReward(int multiplier) {
    // The pending flag must fall first, or Accept would return without claiming.
    EndDoubleAd();
    Accept(multiplier);
}

void AFKMatchRewardPopup::Accept(int multiplier) {
    if (_doubleRewardAdPending || _claimed) return;
    // Set before anything is sent, so a second tap finds the gate closed even while the answer is
    // on its way. It stays set after a failure too, until LoadPopup runs again.
    _claimed = true;
    SetButtonsInteractable(false);
    PopupManager::Instance->LoadingSpinnerController->StartLoading();
    const auto onAnswer = [this, multiplier](WebService::Outcome outcome, int gold) {
        OnClaimAnswered(outcome, gold, multiplier);
    };
    try {
        // Only the display depends on this popup being alive. AwayRewardClaims grants the reward
        // in its own callback, before it calls this one.
        AwayRewardClaims::Claim(_wins, multiplier, WhileAlive(this, onAnswer));
    } catch (const std::exception& error) {
        // Whatever was saved is sent again at the next start; the player must not be left with the spinner.
        Log::Warning("Exception while claiming AFK rewards: {}", error.what());
        onAnswer(WebService::Outcome::Unanswered, 0);
    }
}

void AFKMatchRewardPopup::OnClaimAnswered(WebService::Outcome outcome, int gold, int multiplier) {
    PopupManager::Instance->LoadingSpinnerController->StopLoading();
    // The animation is triggered for every outcome, not just for a granted claim.
    _animator->SetTrigger("Accept");
    if (outcome == WebService::Outcome::Succeeded) {
        PopupManager::Instance->ResourceAnimator->Play(gold, ResourceType::Gold, _map);
        return;
    }
    // Refused, the claim is over; without an answer it stays saved, and the next start sends it again.
    if (outcome == WebService::Outcome::Refused)
        Log::Error("Failed to claim rewards for {} wins with multiplier {}: the server refused", _wins, multiplier);
    PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::AFKRewardTryAgainLater,
                                                         FailureMessageSeconds);
}

} // namespace tarnhold
