#include "game/castle/builder/InventoryController.h"
#include "game/kingdom/buildings/UnlockManager.h"

namespace tarnhold {

namespace {

// The builder merges stacks only once the forge stands, which is the kingdom's to say.
[[maybe_unused]] const bool Registered = [] {
    InventoryController::ForgeIsUnlocked.Answer([] { return UnlockManager::Instance->PlayerHasUnlock(Unlock::Forge); });
    return true;
}();

} // namespace

} // namespace tarnhold
