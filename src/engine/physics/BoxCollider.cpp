/*
 * Measures a box by half its scaled size: 2 by 1 at scale 3 gives 3 by 1.5.
 */
#include "engine/physics/BoxCollider.h"

namespace tarnhold {

DESCRIBE(BoxCollider) {
    schema.Base<Collider>();
    FIELDS(_size);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Invalidate();
}

Collider::Outline BoxCollider::Measure(Vec2 scale) const {
    return {.HalfSize = _size * scale * 0.5f};
}

} // namespace tarnhold
