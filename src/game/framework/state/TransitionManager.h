#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class Camera;
class Image;

/// Owns the black overlay that covers every change of screen, and the main camera, which all scenes share.
class TransitionManager final : public ImmortalSingletonBase<TransitionManager> {
public:
    static void Describe(Schema<TransitionManager>& schema);

    static constexpr float StandardTime = 0.5f;
    static constexpr float Black = 1;
    static constexpr float Clear = 0;

    /// Fades the overlay from where it is to `targetAlpha` in `time` seconds; a time of 0 is done within the call.
    void OrderTransition(float time, float targetAlpha);
    /// True from the order of a fade until the frame after it has reached its target.
    bool InTransition() const { return _inTransition; }

    /// Moves the main camera and sets its size: half the height of its view, in world units.
    void OrderOffScreenCameraShift(Vec2 position, float cameraSize);

    Handle<Image> TransitionScreen;
    Handle<Camera> MainCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void StepFade();
    void SetAlpha(float alpha);

    float _t = 0;
    float _time = 0;
    float _alpha = Clear;
    float _startAlpha = Clear;
    float _targetAlpha = Clear;
    bool _inTransition = false;
};

} // namespace tarnhold
