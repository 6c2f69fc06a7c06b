#include "game/castle/builder/CastleBuildManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {

namespace {

// A castle that has changed in the builder goes to the server, and the opponents are found anew against it.
[[maybe_unused]] const bool Registered = [] {
    CastleBuildManager::CastlesToUpload.Subscribe(nullptr, [](const std::function<void(bool)>& stored) {
        MatchmakingManager::Instance->StorePlayerCastleData(stored);
        MatchmakingManager::Instance->FetchOpponents();
    });
    return true;
}();

} // namespace

} // namespace tarnhold
