/*
 * Turns the object by elapsed time and wraps at 360 degrees, so the angle stays small and precise.
 */
#include "engine/animation/decoration/Spin.h"

namespace tarnhold {

DESCRIBE(Spin) {
    FIELDS(DegreesPerSecond);
}

void Spin::OnUpdate() {
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + DegreesPerSecond * Time::Delta(), 360.0f));
}

} // namespace tarnhold
