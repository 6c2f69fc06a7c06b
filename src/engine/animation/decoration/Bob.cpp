/*
 * Shifts the position by the change in swing: going from 0.2 to 0.5 adds 0.3 of `Distance`.
 */
#include "engine/animation/decoration/Bob.h"

namespace tarnhold {

DESCRIBE(Bob) {
    schema.Base<Oscillator>();
    FIELDS(Distance);
}

void Bob::Swing(float from, float to) {
    Object().SetLocalPosition(Object().LocalPosition() + Distance * (to - from));
}

} // namespace tarnhold
