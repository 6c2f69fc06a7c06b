#include "game/framework/state/IStateManager.h"

#include "game/framework/state/StateManager.h"

namespace tarnhold {

void IStateManager::StepState(GameState beginState) {
    // A handler's three states follow one another in the enumeration.
    switch (static_cast<int>(StateManager::Instance->CurrentState) - static_cast<int>(beginState)) {
    case 0: return BeginState();
    case 1: return RunState();
    case 2: return ExitState();
    default: return;
    }
}

} // namespace tarnhold
