#include "game/kingdom/screen/KingdomStateManager.h"
#include "game/kingdom/store/ui/StoreEventCategory.h"
#include "game/online/events/EventManager.h"

namespace tarnhold {
namespace {

/// The live events greet the player in the kingdom and choose the store's event sections. They answer the kingdom's
/// events from the start of the program, before any scene is made, just as the kingdom called on them by name.
[[maybe_unused]] const bool Registered = [] {
    KingdomStateManager::OnShownAfterTutorial.Subscribe(nullptr,
                                                        [] { EventManager::Instance->ShowActiveEventPopup(); });
    StoreEventCategory::IsShown.Answer([](std::string_view eventId, std::string_view section) {
        return EventManager::Instance->ShouldShowStoreEventCategory(eventId, section);
    });
    return true;
}();

} // namespace
} // namespace tarnhold
