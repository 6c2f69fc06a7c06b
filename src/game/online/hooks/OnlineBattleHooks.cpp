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

// Passes no continuation, so unlike the next battle, the return to the kingdom is not held up by
// this hook.
void ShowReturnInterstitial() {
    AdManager::Instance->AttemptToShowInterstitial(InterstitialAdSource::ReturnToKingdom);
}

/// The next battle waits for the advertisement, if one is due.
bool ShowNextBattleInterstitial(const std::function<void()>& goOn) {
    // The same continuation fills both callback slots, so the next battle starts whichever of the
    // two is run.
    AdManager::Instance->AttemptToShowInterstitial(InterstitialAdSource::NextBattle, goOn, goOn);
    // The answer is true even when no advertisement is due. It tells the battle side that the
    // start has been taken over, and going on is then left to `goOn` alone.
    return true;
}

MatchmakingOpponent FindOpponent(int playerPowerScore, int winStreak) {
    return MatchmakingManager::Instance->GetOpponent(playerPowerScore, winStreak);
}

// Hands the battle's own callback on, so the answer to the report goes straight back to whoever
// raised the signal.
void ReportStart(const AutoBattleManager::MatchAnswer& onAnswer, int opponentId, const std::string& playerCastle,
                 const std::string& opponentCastle) {
    MatchmakingManager::Instance->ReportMatchStart(onAnswer, opponentId, playerCastle, opponentCastle);
}

void ReportResult(int matchResultId, BattleResultState result) {
    // The empty callback means that nothing here reacts to the outcome of the report.
    MatchmakingManager::Instance->ReportMatchResult({}, matchResultId, result);
}

// Takes the opponent and both castles instead of a match result id, so the result can be reported
// without one.
void ReportAfresh(int opponentId, const std::string& playerCastle, const std::string& opponentCastle,
                  BattleResultState result) {
    MatchmakingManager::Instance->ReportMatchAfresh(opponentId, playerCastle, opponentCastle, result);
}

// Without an event manager each event counts as inactive, so a trooper may ask before the manager
// exists or after it has gone.
bool TellLiveEvent(std::string_view eventId) {
    return EventManager::Instance && EventManager::Instance->IsEventActive(eventId);
}

// The lambda runs while this constant is initialised, and its value serves no other purpose.
// Signals that return nothing are subscribed to, while the questions whose result the battle uses
// are given an answer.
[[maybe_unused]] const bool Registered = [] {
    BattleManagerBase::OnLeavingForKingdom.Subscribe(nullptr, &ShowReturnInterstitial);
    AutoBattleManager::NextBattleHeld.Answer(&ShowNextBattleInterstitial);
    AutoBattleManager::OpponentFor.Answer(&FindOpponent);
    AutoBattleManager::OnMatchStarted.Subscribe(nullptr, &ReportStart);
    AutoBattleManager::OnMatchSettled.Subscribe(nullptr, &ReportResult);
    AutoBattleManager::OnMatchUnstarted.Subscribe(nullptr, &ReportAfresh);
    Trooper::LiveEventActive.Answer(&TellLiveEvent);
    return true;
}();

} // namespace
} // namespace tarnhold
