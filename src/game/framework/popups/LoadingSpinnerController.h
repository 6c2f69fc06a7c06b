#pragma once

#include "engine/Scene.h"
#include "engine/animation/Curve.h"

namespace tarnhold {

/// Turns for as long as any of its callers is waiting.
class LoadingSpinnerController final : public Component {
public:
    static void Describe(Schema<LoadingSpinnerController>& schema);

    void StartLoading() { ++_invokeCount; }
    /// `force` stops it for all callers.
    void StopLoading(bool force = false);
    void SetSpinnerActive(bool active);

private:
    void OnCreate() override { SetSpinnerActive(false); }
    void OnUpdate() override;

    Handle<SceneObject> _spinnerImage;
    Handle<SceneObject> _loadingText;
    /// Degrees a second at full speed.
    float _rotationSpeed = 360;
    /// The share of the full speed over one cycle.
    Curve _spinnerRotation;
    float _rotationTimer = 0;
    int _invokeCount = 0;
};

} // namespace tarnhold
