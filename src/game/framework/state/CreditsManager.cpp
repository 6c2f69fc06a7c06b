/*
 * Runs the credits screen as three steps, one per frame at most, picked by the shared state in
 * `StateManager`. Beginning waits for the fade, then swaps the kingdom screen for the credits.
 * `BackToKingdom` orders a fade and leaves a request, which moves running on to exiting; exiting
 * swaps the screens back under black.
 */
#include "game/framework/state/CreditsManager.h"

#include "engine/ui/Label.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "platform/Device.h"

namespace tarnhold {
namespace {

constexpr float CameraSize = 5;

} // namespace

DESCRIBE(CreditsManager) {
    FIELDS(_gameVersionText, _creditsCanvas, _kingdomManager);
    OPERATIONS(BackToKingdom);
}

void CreditsManager::OnUpdate() {
    StepState(GameState::BeginCredits);
}

void CreditsManager::BackToKingdom() {
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
}

void CreditsManager::BeginState() {
    _gameVersionText->Text = "Game version " + platform::Device::AppVersion();
    TransitionManager& transition = *TransitionManager::Instance;
    // Returning leaves the state at `BeginCredits`, so the step is tried again next frame, and the
    // analytics event below goes out once per visit.
    if (transition.InTransition()) return;
    AnalyticsManager::SendAnalyticsCreditsOpened();
    _creditsCanvas->SetActive(true);
    _kingdomManager->SetActive(false);
    // Also drops a request still pending, which `RunState` would take as a wish to leave.
    StateManager::Instance->Enter(GameState::Credits);
    transition.OrderTransition(TransitionManager::StandardTime, TransitionManager::Clear);
    transition.OrderOffScreenCameraShift(Vec2(0), CameraSize);
}

void CreditsManager::RunState() {
    if (StateManager::Instance->HasRequest()) StateManager::Instance->ChangeCurrentState(GameState::ExitCredits);
}

void CreditsManager::ExitState() {
    if (StateManager::Instance->NextState != NextGameState::ToKingdom || TransitionManager::Instance->InTransition())
        return;
    _kingdomManager->SetActive(true);
    _creditsCanvas->SetActive(false);
    StateManager::Instance->Enter(GameState::BeginKingdom);
    Object().SetActive(false);
}

} // namespace tarnhold
