// What the shared screens and widgets ask of the kingdom, and what it does when they act.

#include "game/framework/audio/AudioManager.h"
#include "game/framework/displays/GenericResourceDisplay.h"
#include "game/framework/displays/ResourceSettings.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/spending/SpendingComponent.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/PanelControlButton.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/UnlockManager.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {
namespace {

// No answer is different from false: without an unlock manager, the asker learns that the unlock
// is not known yet.
std::optional<bool> PlayerHasUnlock(Unlock unlock) {
    if (!UnlockManager::Instance) return std::nullopt;
    return UnlockManager::Instance->PlayerHasUnlock(unlock);
}

/// An open panel takes the touches that would otherwise reach the kingdom behind it.
void BlockTouchUnderPanels(bool open) {
    // Outside the kingdom there is nothing to block, so the call is dropped.
    if (KingdomStateManager::Instance) KingdomStateManager::Instance->KingdomController->BlockTouch(open);
}

std::optional<IslandTheme> IslandThemeShown() {
    // A missing player manager and a theme not yet set both end as no answer.
    const IslandThemeData* theme = PlayerManager::Instance ? PlayerManager::Instance->CurrentThemeData : nullptr;
    if (!theme) return std::nullopt;
    return theme->IslandTheme;
}

std::pair<int, int> CountWorkers() {
    // Free workers come first, then the maximum. The manager is used unchecked, so it must exist
    // before a display asks.
    return {KingdomManager::Instance->GetAvailableWorkers(), KingdomManager::Instance->GetMaxWorkers()};
}

const std::string& ConfigurationName() {
    return KingdomDataStore::Reference().AssetName();
}

// Runs during static initialisation and only hands over functions. The managers are looked up when
// a question or event arrives, since their instances need not exist at this point.
[[maybe_unused]] const bool Registered = [] {
    PanelControlButton::HasUnlock.Answer(&PlayerHasUnlock);
    PanelControlButton::OnPanelsToggled.Subscribe(nullptr, &BlockTouchUnderPanels);
    AudioManager::IslandThemeShown.Answer(&IslandThemeShown);
    ResourceSettings::Find.Answer(&KingdomDataStore::GetResourceSettings);
    ResourceSettings::IconOf.Answer(&KingdomDataStore::GetResourceIcon);
    GenericResourceDisplay::CountWorkers.Answer(&CountWorkers);
    StateManager::KingdomConfigurationName.Answer(&ConfigurationName);
    // Unlike the panel handler, this one needs the kingdom's state manager to be present when the
    // store is asked for.
    SpendingComponent::OnStoreWanted.Subscribe(nullptr, [] { KingdomStateManager::Instance->GoToStore(); });
    return true;
}();

} // namespace
} // namespace tarnhold
