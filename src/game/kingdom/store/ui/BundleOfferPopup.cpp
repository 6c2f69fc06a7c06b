/*
 * Adds a way from the bundle popup to the store: it hides the popup, then requests the state
 * change. In the store already, it does nothing.
 */
#include "game/kingdom/store/ui/BundleOfferPopup.h"

#include "game/framework/state/StateManager.h"

namespace tarnhold {

DESCRIBE(BundleOfferPopup) {
    schema.Base<BundleView>();
    OPERATIONS(ToStore);
}

void BundleOfferPopup::ToStore() {
    if (StateManager::Instance->CurrentState == GameState::Store) return;
    Show(false);
    StateManager::Instance->ChangeNextState(NextGameState::ToStore);
}

} // namespace tarnhold
