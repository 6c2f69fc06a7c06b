/*
 * Measures a capsule as an inner box plus a radius: 1 by 2 gives half sizes 0 and 0.5, radius 0.5.
 */
#include "engine/physics/CapsuleCollider.h"

namespace tarnhold {

DESCRIBE(CapsuleCollider) {
    schema.Base<Collider>();
    FIELDS(_size);
}

Collider::Outline CapsuleCollider::Measure(Vec2 scale) const {
    const Vec2 halfSize = _size * scale * 0.5f;
    const float radius = std::min(halfSize.x, halfSize.y);
    return {halfSize - radius, radius};
}

} // namespace tarnhold
