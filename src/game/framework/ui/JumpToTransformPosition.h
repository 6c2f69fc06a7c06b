#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Moves its object onto another when it starts.
class JumpToTransformPosition final : public Component {
public:
    static void Describe(Schema<JumpToTransformPosition>& schema);

private:
    void OnStart() override;

    Handle<SceneObject> _targetTransform;
};

} // namespace tarnhold
