#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// The right island carries the splash that both islands raise when they crash.
class RightIslandAnimationEvents final : public Component {
public:
    static void Describe(Schema<RightIslandAnimationEvents>& schema);

    /// The animation's collision frame.
    void IslandCollision() { _islandCollisionSplashEffect->SetActive(true); }

private:
    Handle<SceneObject> _islandCollisionSplashEffect;
};

} // namespace tarnhold
