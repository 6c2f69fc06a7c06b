#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class CloudController;

/// Drifts with the air, and comes round again once it is well out of view.
class Cloud final : public Component {
public:
    static void Describe(Schema<Cloud>& schema);

    /// `layer` runs from 1 (far, small and slow) to 3.
    void Initialize(CloudController& controller, int layer, Sprite sprite, float halfViewWidth);

    /// The share of the air speed by which a cloud of the nearest layer moves in one physics step.
    float SpeedModifier = 0;
    /// From 1, far, small and slow, to 3.
    int CloudLayer = 1;

private:
    void OnPhysicsStep() override;

    Handle<CloudController> _controller;
    float _parallax = 1;
    float _originalX = 0;
    float _range = 0;
};

} // namespace tarnhold
