#pragma once

#include "game/battle/projectiles/Projectile.h"

namespace tarnhold {

/// A cannon ball. It leaves the barrel harmless and without a size, and hurts once it has grown to its own.
class CannonProjectile final : public Projectile {
public:
    static void Describe(Schema<CannonProjectile>& schema);

    void StartTimers() override;

private:
    Routine ExpandCircleCollider(float length);
};

} // namespace tarnhold
