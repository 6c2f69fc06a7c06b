#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// A marker that slides along the top of the screen, below a shot that is out of view.
class ProjectilePointer final : public Component {
public:
    static void Describe(Schema<ProjectilePointer>& schema);

    void Initialize(SceneObject& projectile);
    void Hide();
    bool Follows(const SceneObject& projectile) const { return _projectile == &projectile; }

private:
    void OnUpdate() override { MoveToViewportPoint(); }
    void MoveToViewportPoint();

    Handle<SceneObject> _projectile;
};

} // namespace tarnhold
