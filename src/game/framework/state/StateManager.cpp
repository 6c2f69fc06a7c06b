/*
 * Keeps the current state and the requested one, through which the screen handlers pass control to
 * each other. A handler leaves with `FadeTo`, goes to its exit state, and at the end of the fade
 * calls `Enter` for the next screen.
 */
#include "game/framework/state/StateManager.h"

#include "engine/scene/World.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "game/framework/effects/ParticleManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(StateManager) {
    FIELDS(ConfigurationPreset, ObjectTemplateList);
}

const ObjectTemplateList& StateManager::ObjectTemplateListRef() {
    return Instance ? *Instance->ObjectTemplateList : Asset::Load<tarnhold::ObjectTemplateList>("ObjectTemplateList");
}

void StateManager::OnCreate() {
    if (!InitializeSingleton()) return;
    ConfigurationPreset->Initialize();
    Log::Info("StateManager: Using {}, kingdom config: {}", ConfigurationPreset->AssetName(),
              KingdomConfigurationName());
}

// The fade counts as running from this call on, so an exit step that checks `InTransition` cannot
// hand over before the screen is black.
void StateManager::FadeTo(NextGameState target) {
    TransitionManager::Instance->OrderTransition(TransitionManager::StandardTime, TransitionManager::Black);
    NextState = target;
}

// Unlike `ChangeCurrentState`, which keeps the request because exit steps still read their target
// from it.
void StateManager::Enter(GameState state) {
    CurrentState = state;
    NextState = NextGameState::StayInCurrentState;
}

void StateManager::THLoadScene(std::string_view sceneName) {
    ParticleManager::Instance->ClearPools();
    World::LoadScene(std::string(sceneName));
}

} // namespace tarnhold
