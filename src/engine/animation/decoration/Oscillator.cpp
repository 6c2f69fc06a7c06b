/*
 * Turns passing time into a sine and hands `Swing` the last and the new value; a quarter of the
 * period gives 1.
 */
#include "engine/animation/decoration/Oscillator.h"

#include "core/Random.h"

namespace tarnhold {

DESCRIBE(Oscillator) {
    FIELDS(Period, _phase);
}

void Oscillator::OnCreate() {
    // This asks whether a phase was given, so a given 0 is kept.
    if (!_phase) _phase = Random::Decoration().Float();
}

void Oscillator::OnUpdate() {
    if (Period <= 0) return;
    _phase = std::fmod(*_phase + Time::Delta() / Period, 1.0f);
    SwingTo(std::sin(*_phase * 2 * Pi));
}

} // namespace tarnhold
