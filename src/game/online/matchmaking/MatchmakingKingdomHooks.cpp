#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {
namespace {

/// The kingdom looks for opponents as it opens, and waits a little for them before a battle. The matchmaking answers
/// from the start of the program, before any scene is made, just as the kingdom called on it by name.
[[maybe_unused]] const bool Registered = [] {
    KingdomStateManager::OnCreatedAfterTutorial.Subscribe(nullptr,
                                                          [] { MatchmakingManager::Instance->FetchOpponents(); });
    KingdomStateManager::IsFetchingOpponents.Answer([] { return MatchmakingManager::Instance->FetchingOpponents(); });
    return true;
}();

} // namespace
} // namespace tarnhold
