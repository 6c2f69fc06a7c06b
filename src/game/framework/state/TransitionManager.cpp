/*
 * Fades the black overlay and places the shared camera. An order records the fade and takes its
 * first step at once; `OnUpdate` takes the others until the target is reached.
 */
#include "game/framework/state/TransitionManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace tarnhold {

DESCRIBE(TransitionManager) {
    FIELDS(TransitionScreen, MainCamera);
}

void TransitionManager::OnCreate() {
    if (InitializeSingleton()) SetAlpha(Clear);
}

void TransitionManager::OnUpdate() {
    if (_inTransition) StepFade();
}

void TransitionManager::OrderTransition(float time, float targetAlpha) {
    _inTransition = true;
    _time = time;
    _t = 0;
    // Starting from the present alpha lets an order in mid-fade take over without a jump.
    _startAlpha = _alpha;
    _targetAlpha = targetAlpha;
    StepFade();
}

// With a time of 0.5 and frames of 0.2, `_t` goes 0.2, 0.4, 0.6; the fourth step sets it to 0.5,
// lands exactly on the target and ends the fade. A time of 0 ends in the first step, without the
// division.
void TransitionManager::StepFade() {
    if (_t < _time) {
        _t += Time::Delta();
    } else {
        _t = _time;
        _inTransition = false;
    }
    SetAlpha(Lerp(_startAlpha, _targetAlpha, _time > 0 ? _t / _time : 1));
}

void TransitionManager::SetAlpha(float alpha) {
    _alpha = alpha;
    TransitionScreen->Tint = Color::Black().WithAlpha(alpha);
}

void TransitionManager::OrderOffScreenCameraShift(Vec2 position, float cameraSize) {
    MainCamera->Object().SetPosition(position);
    MainCamera->OrthographicSize = cameraSize;
}

} // namespace tarnhold
