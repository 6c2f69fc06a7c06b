/*
 * Asks `IsShown` at each refresh and applies the answer to the section's whole object; nothing is
 * remembered here between refreshes.
 */
#include "game/kingdom/store/ui/StoreEventCategory.h"

#include "engine/scene/SceneObject.h"

namespace tarnhold {

DESCRIBE(StoreEventCategory) {
    FIELDS(EventID, StoreEventCategoryID);
}

void StoreEventCategory::Refresh() {
    const bool show = IsShown(EventID, StoreEventCategoryID);
    Log::Info("Show category? {}, {}: {}", EventID, StoreEventCategoryID, show ? "True" : "False");
    Object().SetActive(show);
}

} // namespace tarnhold
