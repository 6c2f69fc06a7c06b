/*
 * Answers the questions about a projectile's physics from the data of the archer who shoots it, so
 * ArcherData must be set before any of these getters is called.
 */
#include "game/battle/troops/ArcherProjectile.h"

#include "game/castle/items/BaseTroopData.h"

namespace tarnhold {

DESCRIBE(ArcherProjectile) {
    schema.Base<Projectile>();
}

float ArcherProjectile::AmmoGravity() const {
    return ArcherData->AmmoGravity;
}

float ArcherProjectile::AmmoMass() const {
    return ArcherData->AmmoMass;
}

float ArcherProjectile::AmmoImpactDamageMultiplier() const {
    return ArcherData->AmmoImpactDamageMultiplier;
}

float ArcherProjectile::AmmoLinearDrag() const {
    return ArcherData->AmmoLinearDrag;
}

float ArcherProjectile::AmmoAngularDrag() const {
    return ArcherData->AmmoAngularDrag;
}

} // namespace tarnhold
