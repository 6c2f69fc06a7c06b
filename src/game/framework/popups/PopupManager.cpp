/*
 * Answers whether a shared popup is open, and drives what has to wait for its moment: review
 * requests, messages for the kingdom and the away reward. A login only sets a mark and caps the
 * last claim time; the frame update acts on that mark once the kingdom is showing and the first
 * tutorial is over. Review requests and the away reward go out as events, and their listeners do
 * the rest. Describers of later popups must be registered before the schema is described, or their
 * fields are left out.
 */
#include "game/framework/popups/PopupManager.h"

#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/ExitConfirmationPopup.h"
#include "game/framework/popups/LevelUpPopup.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/popups/WhatsNewPopup.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

constexpr int MinutesBetweenAfkRewards = 60;
/// Long enough to read two lines twice.
constexpr float KingdomMessageSeconds = 10;

} // namespace

DESCRIBE(PopupManager) {
    FIELDS(_interactablePopups, LevelUpPopup, ErrorMessagePopup, AlwaysOnlinePopup, ScreenBlockingLoadingPopup,
           WhatsNewPopup, PaymentConfirmationPopup, ExitConfirmationPopup, ResourceAnimator, LoadingSpinnerController);
    for (const auto describe : LaterPopups()) describe(schema);
}

std::vector<void (*)(Schema<PopupManager>&)>& PopupManager::LaterPopups() {
    // Built at the first call, so another source file can register during static start-up,
    // whatever the order of initialization.
    static std::vector<void (*)(Schema<PopupManager>&)> describers;
    return describers;
}

void PopupManager::DescribeLaterPopups(void (*describe)(Schema<PopupManager>& schema)) {
    LaterPopups().push_back(describe);
}

bool PopupManager::PopupsOpen() const {
    return std::ranges::any_of(_interactablePopups,
                               [](const SceneObject* popup) { return popup && popup->IsActive(); });
}

bool PopupManager::TryShowReviewRequestPopup() {
    const PlayerData& player = PlayerData::Current();
    if (player.InFirstTutorial()) return false;
    const ReviewRequestFeatureData rule = FeatureManager::Instance->GetReviewRequestFeature();
    // A rule equal to a default-made one counts as no rule, and nothing is asked.
    if (rule == ReviewRequestFeatureData{}) return false;

    BehaviourData& behaviour = BehaviourData::Current();
    const DateTime now = Clock::Now();
    // All four conditions must hold here, while any one of the three signs of experience below is
    // enough.
    const bool isGoodMoment = behaviour.HasBattledInThisSession && !behaviour.HasGivenRating &&
                              player.WinStreak >= rule.MinimumCurrentWinStreakToShow &&
                              behaviour.LastRatingPopupShown + rule.IntervalToShow <= now;
    const bool knowsTheGame = behaviour.FirstLoginTimestamp + rule.DurationFromFirstLoginToShow < now ||
                              player.MatchesPlayed >= rule.MinimumMatchCountToShow ||
                              player.PlayerLevel >= rule.MinimumLevelToShow;
    if (!isGoodMoment || !knowsTheGame) return false;

    OnReviewRequestDue();
    // Written after the event, so listeners still see the time of the previous request. The next
    // one must wait for the whole interval from now.
    behaviour.LastRatingPopupShown = now;
    return true;
}

void PopupManager::TellInKingdom(LocalizationKey message) {
    MessagesForKingdom().push_back(message);
}

std::vector<LocalizationKey>& PopupManager::MessagesForKingdom() {
    static std::vector<LocalizationKey> messages;
    return messages;
}

void PopupManager::OnEnable() {
    // The subscription is keyed by this object, and `OnDisable` removes it by the same key; the
    // callback holds a bare `this` and must not outlive it.
    PlayFabManager::OnLogin.Subscribe(this, [this](const auto& response) { OnPlayFabLogin(response.Success); });
}

void PopupManager::OnDisable() {
    PlayFabManager::OnLogin.Unsubscribe(this);
}

void PopupManager::OnPlayFabLogin(bool succeeded) {
    if (!succeeded) return;
    _loggedInAFKRewards = true;
    DateTime& lastClaim = PlayerData::Current().LastTimeFetchedAFKRewardsTimestamp;
    // A claim time in the future, as after the clock was set back, would hold up the reward until
    // that time came round. Capped at now, it delays the reward by an hour at most.
    lastClaim = std::min(lastClaim, Clock::Now());
}

void PopupManager::OnUpdate() {
    const GameState state = StateManager::Instance->CurrentState;
    // Until start-up is over, the record may be a blank one that the save or the cloud copy will replace.
    if (state != GameState::Starting && PlayerData::Current().InFirstTutorial()) _checkAFKRewards = false;
    if (state != GameState::Kingdom) return;
    auto& messages = MessagesForKingdom();
    if (!messages.empty() && !PopupsOpen() && !TransitionManager::Instance->InTransition()) {
        // At most one message leaves the queue in a frame, oldest first; the others wait until the
        // same conditions hold again.
        ErrorMessagePopup->ShowPopup(messages.front(), KingdomMessageSeconds);
        messages.erase(messages.begin());
    }
    if (PlayerData::Current().InFirstTutorial()) return;

    // Tests whether a number is present, not its value, so an offer of 0 wins is announced too.
    if (_afkRewardWins) OnAwayRewardWaiting(_afkRewardWins);
    if (_checkAFKRewards) ConsiderFetchingAFKRewards();
}

// Without a login, adds up the time in the kingdom and gives up for this run after 2.5 seconds.
// With one, it raises the event on the first call and clears the flag, so the update does not come
// back here.
void PopupManager::ConsiderFetchingAFKRewards() {
    if (!_loggedInAFKRewards) {
        _afkRewardPopupTimer += Time::Delta();
        _checkAFKRewards = _afkRewardPopupTimer < _afkRewardPopupTimerThreshold;
        return;
    }
    _checkAFKRewards = false;
    const DateTime lastClaim = PlayerData::Current().LastTimeFetchedAFKRewardsTimestamp;
    // The event fires even when it is too early, with false. After a claim at 12:00, 13:00 sharp
    // is still too early and any later moment is due.
    OnAwayRewardDue(lastClaim + TimeSpan::FromMinutes(MinutesBetweenAfkRewards) < Clock::Now());
}

} // namespace tarnhold
