#include "game/framework/player/PlayerManager.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

namespace {

/// The kingdom's scenery follows the player's theme, and a new level can open quests.
[[maybe_unused]] const bool Registered = [] {
    PlayerManager::OnIslandThemeApplied.Subscribe(nullptr, [] {
        if (KingdomStateManager::Instance) KingdomStateManager::Instance->KingdomController->UpdateTheme();
    });
    PlayerManager::OnLeveledUp.Subscribe(nullptr, [] { QuestManager::Instance->RefreshQuests(); });
    return true;
}();

} // namespace

} // namespace tarnhold
