#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/kingdom/store/ui/StoreEventCategory.h"
#include "game/online/events/EventManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {
namespace {

/// The live events greet the player in the kingdom and choose the store's event sections; the kingdom looks for
/// opponents as it opens, and waits a little for them before a battle. Both answer the kingdom from the start of the
/// program, before any scene is made, just as the kingdom called on them by name.
[[maybe_unused]] const bool Registered = [] {
    KingdomStateManager::OnShownAfterTutorial.Subscribe(nullptr,
                                                        [] { EventManager::Instance->ShowActiveEventPopup(); });
    StoreEventCategory::IsShown.Answer([](std::string_view eventId, std::string_view section) {
        return EventManager::Instance->ShouldShowStoreEventCategory(eventId, section);
    });
    KingdomStateManager::OnCreatedAfterTutorial.Subscribe(nullptr,
                                                          [] { MatchmakingManager::Instance->FetchOpponents(); });
    KingdomStateManager::IsFetchingOpponents.Answer([] { return MatchmakingManager::Instance->FetchingOpponents(); });
    return true;
}();

} // namespace
} // namespace tarnhold
