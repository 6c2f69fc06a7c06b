#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class ArcherData;
class ArcherProjectile;
class Castle;

/// An archer's bow. He aims it, and his animation looses and nocks the arrows.
class ProjectileLauncher final : public Component {
public:
    static void Describe(Schema<ProjectileLauncher>& schema);

    /// Also nocks the first arrow.
    void Initialize(Castle& castle, const ArcherData& data);
    /// Allows for the wind, and errs as much as the archer does.
    void AimAt(Vec2 target);

    bool IsLoaded() const { return _projectile != nullptr; }
    void ReloadProjectile();
    void LaunchProjectile();

private:
    Template _arrow;
    /// Where the nocked arrow waits.
    Handle<SceneObject> _holder;

    Handle<Castle> _castle;
    const ArcherData* _archerData = nullptr;
    Handle<ArcherProjectile> _projectile;
    Vec2 _launchVelocity{0};
};

} // namespace tarnhold
