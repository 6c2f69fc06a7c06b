/*
 * Measures a circle by its radius; under uneven scale the larger axis counts, so 1 at 2 by 3 gives
 * 3.
 */
#include "engine/physics/CircleCollider.h"

namespace tarnhold {

DESCRIBE(CircleCollider) {
    schema.Base<Collider>();
    FIELDS(_radius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

Collider::Outline CircleCollider::Measure(Vec2 scale) const {
    return {.Radius = _radius * std::max(scale.x, scale.y)};
}

} // namespace tarnhold
