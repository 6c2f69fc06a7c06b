#pragma once

#include "game/battle/projectiles/Projectile.h"

namespace tarnhold {

class ArcherData;

/// An archer's arrow, whose physics come from him instead of from a weapon.
class ArcherProjectile final : public Projectile {
public:
    static void Describe(Schema<ArcherProjectile>& schema);

    float AmmoGravity() const override;
    float AmmoMass() const override;
    float AmmoImpactDamageMultiplier() const override;
    float AmmoLinearDrag() const override;
    float AmmoAngularDrag() const override;

    /// Set as soon as the arrow is made.
    const tarnhold::ArcherData* ArcherData = nullptr;
};

} // namespace tarnhold
