// What the online services do for the battles, which come before them and cannot name them. Registered at start-up,
// so that no battle scene can come first.

#include "game/battle/BattleManagerBase.h"
#include "game/battle/modes/AutoBattleManager.h"
#include "game/battle/troops/Trooper.h"
#include "game/online/ads/AdManager.h"
#include "game/online/events/EventManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {
namespace {

// Passes no outcomes, so nothing here waits for the advertisement: the way to the kingdom does not
// depend on it.
void ShowReturnInterstitial() {
    AdManager::Instance->AttemptToShowInterstitial(InterstitialAdSource::ReturnToKingdom);
}

/// The next battle waits for the advertisement, if one is due.
void ShowNextBattleInterstitial(std::function<void()>& goOn) {
    // Taking the function leaves the caller's `goOn` empty, which hands the duty of going on over
    // to this hook.
    const auto next = std::exchange(goOn, {});
    // The same function serves for closing and for failing, so the next battle starts either way.
    // When no advertisement is due, the manager runs the first one at once, inside this call.
    AdManager::Instance->AttemptToShowInterstitial(InterstitialAdSource::NextBattle, next, next);
}

// The handler returns nothing, so the answer goes back through the caller's `opponent`.
void FindOpponent(int playerPowerScore, int winStreak, MatchmakingOpponent& opponent) {
    opponent = MatchmakingManager::Instance->GetOpponent(playerPowerScore, winStreak);
}

void ReportStart(const AutoBattleManager::MatchAnswer& onAnswer, int opponentId, const std::string& playerCastle,
                 const std::string& opponentCastle) {
    MatchmakingManager::Instance->ReportMatchStart(onAnswer, opponentId, playerCastle, opponentCastle);
}

// The empty first argument means that nobody here waits for an answer to the report.
void ReportResult(int matchResultId, BattleResultState result) {
    MatchmakingManager::Instance->ReportMatchResult({}, matchResultId, result);
}

void ReportAfresh(int opponentId, const std::string& playerCastle, const std::string& opponentCastle,
                  BattleResultState result) {
    MatchmakingManager::Instance->ReportMatchAfresh(opponentId, playerCastle, opponentCastle, result);
}

// Overwrites whatever `isActive` held. Without an event manager the answer is false, so a battle
// can ask before one exists.
void TellLiveEvent(std::string_view eventId, bool& isActive) {
    isActive = EventManager::Instance && EventManager::Instance->IsEventActive(eventId);
}

// The lambda runs while this constant is initialised, and its `true` is there only to give the
// constant a value. The handlers are free functions with no owning component, hence the null
// subscriber.
[[maybe_unused]] const bool Registered = [] {
    BattleManagerBase::OnLeavingForKingdom.Subscribe(nullptr, &ShowReturnInterstitial);
    AutoBattleManager::OnNextBattleAsked.Subscribe(nullptr, &ShowNextBattleInterstitial);
    AutoBattleManager::OnOpponentAsked.Subscribe(nullptr, &FindOpponent);
    AutoBattleManager::OnMatchStarted.Subscribe(nullptr, &ReportStart);
    AutoBattleManager::OnMatchSettled.Subscribe(nullptr, &ReportResult);
    AutoBattleManager::OnMatchUnstarted.Subscribe(nullptr, &ReportAfresh);
    Trooper::OnLiveEventAsked.Subscribe(nullptr, &TellLiveEvent);
    return true;
}();

} // namespace
} // namespace tarnhold
