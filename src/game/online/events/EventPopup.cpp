/*
 * Shows and hides the popup's own object; OpenStore closes the popup first and then has the
 * kingdom go to its store.
 */
#include "game/online/events/EventPopup.h"

#include "engine/Scene.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

DESCRIBE(EventPopup) {
    OPERATIONS(ClosePopup, OpenStore);
}

void EventPopup::OpenPopup() {
    Object().SetActive(true);
}

void EventPopup::ClosePopup() {
    Object().SetActive(false);
}

void EventPopup::OpenStore() {
    ClosePopup();
    KingdomStateManager::Instance->GoToStore();
}

} // namespace tarnhold
