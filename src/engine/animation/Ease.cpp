/*
 * Computes the easing curves from a few shapes that start gently, which `Out` and `InOut` mirror
 * to get the rest. `Eased` settles both ends before it picks a shape, so a curve such as `Spring`,
 * which only comes close to 1, still ends there exactly.
 */
#include "engine/animation/Ease.h"

#include "core/Math.h"

namespace tarnhold {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

/// Draws back by a tenth before it sets off.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

// The shape at half size, then the same turned around: `Quad` gives 0.125 at 0.25 and 0.875 at
// 0.75.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Spring(float t) {
    constexpr float Damping = 10;
    constexpr float Period = 0.3f;
    // The swing around 1 halves with every tenth of the time.
    return 1 - std::exp2(-Damping * t) * std::cos(t * 2 * Pi / Period);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    constexpr float FallTimes = 2.75f;
    // Starts at the top of a flight of length 2, so the fall takes 1 and the bounces 1, 0.5 and
    // 0.25, in all 2.75. The first bounce goes back to 0.75.
    float time = t * FallTimes + 1;
    float halfFlight = 1;
    for (int bounce = 0; bounce < 3 && time > 2 * halfFlight; ++bounce) {
        time -= 2 * halfFlight;
        halfFlight /= 2;
    }
    return 1 - time * (2 * halfFlight - time);
}

} // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Spring(t);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace tarnhold
