/*
 * Turns the spinner image while the count of open requests is above zero, and hides image and text
 * otherwise. Starting and stopping only change the count; the next update applies it to the scene.
 */
#include "game/framework/popups/LoadingSpinnerController.h"

namespace tarnhold {
namespace {

constexpr float CycleSeconds = 2;

} // namespace

DESCRIBE(LoadingSpinnerController) {
    FIELDS(_spinnerImage, _loadingText, _rotationSpeed, _spinnerRotation);
    OPERATIONS(StartLoading, StopLoading);
}

void LoadingSpinnerController::StopLoading(bool force) {
    // The floor at zero keeps a surplus stop from cancelling a later start.
    _invokeCount = force ? 0 : std::max(0, _invokeCount - 1);
}

void LoadingSpinnerController::SetSpinnerActive(bool active) {
    _spinnerImage->SetActive(active);
    if (_loadingText) _loadingText->SetActive(active);
}

void LoadingSpinnerController::OnUpdate() {
    SetSpinnerActive(_invokeCount > 0);
    if (_invokeCount <= 0) {
        _rotationTimer = 0;
        return;
    }
    _rotationTimer = std::fmod(_rotationTimer + Time::Delta(), CycleSeconds);
    // With a curve value of 0.5, a speed of 360 and a frame of 0.02 seconds, the image turns 3.6
    // degrees.
    const float turn = _spinnerRotation.Evaluate(_rotationTimer / CycleSeconds) * _rotationSpeed * Time::Delta();
    _spinnerImage->SetLocalRotation(std::fmod(_spinnerImage->LocalRotation() - turn, 360.0f));
}

} // namespace tarnhold
