/*
 * Drives the tutorial's begin, run and exit states, one step per frame at most.
 * `ContinueToKingdom` orders a fade and requests the kingdom; `RunState` sees the request, and
 * `ExitState` waits for black before it hands over.
 */
#include "game/framework/state/Manager.h"

#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {
namespace {

constexpr float CameraSize = 5;

} // namespace

DESCRIBE(Manager) {
    OPERATIONS(ContinueToKingdom);
}

void Manager::OnUpdate() {
    StepState(GameState::BeginTutorial);
}

void Manager::ContinueToKingdom() {
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
}

void Manager::BeginState() {
    TransitionManager& transition = *TransitionManager::Instance;
    if (transition.InTransition()) return;
    StateManager::Instance->Enter(GameState::Tutorial);
    transition.OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);
    transition.OrderOffScreenCameraShift(Vec2(0), CameraSize);
}

void Manager::RunState() {
    if (StateManager::Instance->HasRequest()) StateManager::Instance->ChangeCurrentState(GameState::ExitTutorial);
}

void Manager::ExitState() {
    if (StateManager::Instance->NextState != NextGameState::ToKingdom || TransitionManager::Instance->InTransition())
        return;
    // The load follows in the next frame, so the state is already `BeginKingdom` when the new
    // scene starts. Until then this handler idles: `BeginKingdom` lies 3 after `BeginTutorial`,
    // and `StepState` acts on 0 to 2.
    StateManager::Instance->Enter(GameState::BeginKingdom);
    StateManager::Instance->THLoadScene("Kingdom");
}

} // namespace tarnhold
