#pragma once

#include "game/framework/state/GameState.h"

namespace tarnhold {

/// The handler of one scene or sub-mode. A fade covers every switch: begin waits for it, sets the screen up and fades
/// in; run moves to exit once a next state is requested; exit waits for the fade and hands over.
class IStateManager {
public:
    virtual void BeginState() = 0;
    virtual void RunState() = 0;
    virtual void ExitState() = 0;

protected:
    ~IStateManager() = default;

    /// Call once a frame with the handler's own begin state: takes the step that the current state asks for, if any.
    void StepState(GameState beginState);
};

} // namespace tarnhold
