/*
 * Scales by the ratio of new to old swing; `Amount` below 1 keeps the divisor above 0.
 */
#include "engine/animation/decoration/Pulse.h"

namespace tarnhold {

DESCRIBE(Pulse) {
    schema.Base<Oscillator>();
    FIELDS(Amount);
}

void Pulse::Swing(float from, float to) {
    Object().SetLocalScale(Object().LocalScale() * (1.0f + Amount * to) / (1.0f + Amount * from));
}

} // namespace tarnhold
