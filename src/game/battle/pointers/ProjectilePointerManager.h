#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class ProjectilePointer;
class ProjectilePointerPool;

/// Hands out the pointers of a battle scene, one for each shot that is out of view.
class ProjectilePointerManager final : public Component {
public:
    static void Describe(Schema<ProjectilePointerManager>& schema);

    static inline Handle<ProjectilePointerManager> Instance;

    void InsertPointer(SceneObject& projectile);
    void RemovePointer(const SceneObject& projectile);

private:
    void OnCreate() override { Instance = this; }
    ProjectilePointer* PointerOf(const SceneObject& projectile) const;

    Handle<ProjectilePointerPool> _pool;
};

} // namespace tarnhold
