/*
 * Enters the kingdom's beginning state for the kingdom and the battle's for any other target, then
 * orders the target's scene.
 */
#include "dev/bench/SceneLoad.h"

#include "game/framework/state/StateManager.h"

namespace tarnhold {

void OrderSceneLoad(NextGameState target) {
    StateManager::Instance->Enter(target == NextGameState::ToKingdom ? GameState::BeginKingdom
                                                                     : GameState::BeginBattle);
    StateManager::Instance->THLoadScene(SceneOf(target));
}

} // namespace tarnhold
