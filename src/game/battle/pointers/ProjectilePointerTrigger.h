#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// On a child of a projectile: asks for a pointer while the projectile is above or below the view.
class ProjectilePointerTrigger final : public Component {
public:
    static void Describe(Schema<ProjectilePointerTrigger>& schema);

    /// The projectile has left the top or the bottom of the screen, or come back: its pointer follows.
    void BecameInvisible();
    void BecameVisible();

private:
    void OnUpdate() override;
    void OnDisable() override { SetInvisible(false); }
    void SetInvisible(bool isInvisible);

    bool _isInvisible = false;
};

} // namespace tarnhold
