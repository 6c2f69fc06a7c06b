/*
 * Moves the object by its velocity and wraps it round inside the area.
 */
#include "engine/animation/decoration/Drift.h"

namespace tarnhold {

DESCRIBE(Drift) {
    FIELDS(Velocity, Area);
}

void Drift::OnUpdate() {
    Vec2 position = Object().LocalPosition() + Velocity * Time::Delta();
    // Wrapping keeps the overshoot: with a minimum of -5 and an extent of 10, 5.5 becomes -4.5.
    for (const int axis : {0, 1})
        if (const float extent = Area.Size()[axis]; extent > 0 && Velocity[axis] != 0)
            position[axis] = Area.Min[axis] + glm::mod(position[axis] - Area.Min[axis], extent);
    Object().SetLocalPosition(position);
}

} // namespace tarnhold
