/*
 * Opens and closes the store screen as steps of the game's state machine. `BeginState` puts the
 * store screen in place of the kingdom, `RunState` waits for a request, and `ExitState` swaps them
 * back if the request is for the kingdom, which is what `BackToKingdom` asks for.
 */
#include "game/kingdom/store/StoreManager.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {

namespace {

constexpr float MusicFadeTime = 3;

} // namespace

DESCRIBE(StoreManager) {
    FIELDS(_storeScreen, _kingdomRoot);
    OPERATIONS(BackToKingdom);
}

void StoreManager::BeginState() {
    // Leaving here changes nothing: the state moves on only with `Enter`, at the end.
    if (TransitionManager::Instance->InTransition()) return;
    const bool needsConnection = FeatureManager::Instance->ShouldForceOnline(AlwaysOnlineLocation::Store);
    PopupManager::Instance->AlwaysOnlinePopup->ToggleAutoActive(needsConnection);
    AnalyticsManager::SendAnalyticsStoreEntered();
    AudioManager::Instance->PlayMusic(MusicType::StoreMusic, MusicFadeTime);
    _storeScreen->SetActive(true);
    _kingdomRoot->SetActive(false);
    StateManager::Instance->Enter(GameState::Store);
}

void StoreManager::RunState() {
    if (StateManager::Instance->HasRequest()) StateManager::Instance->ChangeCurrentState(GameState::ExitStore);
}

void StoreManager::ExitState() {
    if (TransitionManager::Instance->InTransition() || StateManager::Instance->NextState != NextGameState::ToKingdom)
        return;
    _storeScreen->SetActive(false);
    StateManager::Instance->Enter(GameState::BeginKingdom);
    // This component's own object goes off too, until the kingdom switches it on for the next
    // visit.
    Object().SetActive(false);
    _kingdomRoot->SetActive(true);
}

void StoreManager::BackToKingdom() {
    StateManager::Instance->ChangeNextState(NextGameState::ToKingdom);
}

} // namespace tarnhold
