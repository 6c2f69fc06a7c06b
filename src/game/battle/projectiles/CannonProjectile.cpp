/*
 * Adds to the projectile's timers a routine that grows its collider from a tenth of its radius to
 * the whole in 0.2 seconds.
 */
#include "game/battle/projectiles/CannonProjectile.h"

#include "engine/physics/CircleCollider.h"

namespace tarnhold {
namespace {

constexpr float GrowthTime = 0.2f;
constexpr float FirstShareOfRadius = 0.1f;

} // namespace

DESCRIBE(CannonProjectile) {
    schema.Base<Projectile>();
    schema.Needs<CircleCollider>();
}

void CannonProjectile::StartTimers() {
    Projectile::StartTimers();
    StartRoutine(ExpandCircleCollider(GrowthTime));
}

Routine CannonProjectile::ExpandCircleCollider(float length) {
    auto& circle = Object().Require<CircleCollider>();
    const float fullRadius = circle.Radius();
    CanDealDamage = false;
    for (float t = 0; t < 1; t += Time::Delta() / length) {
        circle.SetRadius(fullRadius * Lerp(FirstShareOfRadius, 1.0f, t));
        co_await NextFrame();
    }
    // The loop ends short of the full size: at 0.05 seconds a frame its last step is t = 0.75, a
    // share of 0.775.
    circle.SetRadius(fullRadius);
    CanDealDamage = true;
}

} // namespace tarnhold
