/*
 * Turns the object by the change in swing: going from 0 to 0.5 adds half of `Degrees`.
 */
#include "engine/animation/decoration/Sway.h"

namespace tarnhold {

DESCRIBE(Sway) {
    schema.Base<Oscillator>();
    FIELDS(Degrees);
}

void Sway::Swing(float from, float to) {
    Object().SetLocalRotation(Object().LocalRotation() + Degrees * (to - from));
}

} // namespace tarnhold
