#include "game/framework/player/PlayerManager.h"
#include "game/online/events/EventManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {

namespace {

/// The player's timers live on the game's web service, and the live events decide whether the gauntlet is on.
[[maybe_unused]] const bool Registered = [] {
    PlayerManager::OnTimersFetched.Subscribe(nullptr, [](const PlayerManager::TimersAnswer& answer) {
        MatchmakingManager::Instance->FetchPlayerTimers(answer);
    });
    PlayerManager::OnTimerSet.Subscribe(nullptr, [](PlayerServerTimers key, const PlayerManager::TimersAnswer& answer) {
        MatchmakingManager::Instance->SetPlayerTimer(key, answer);
    });
    PlayerManager::GauntletEventOn.Answer([] {
        const auto* event = EventManager::Instance->GetActiveEventOrDefault();
        return event && event->GauntletActive;
    });
    return true;
}();

} // namespace

} // namespace tarnhold
