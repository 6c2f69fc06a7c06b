#include "engine/animation/decoration/Flicker.h"

#include "engine/animation/AnimatedProperty.h"

namespace tarnhold {

DESCRIBE(Flicker) {
    schema.Base<Oscillator>();
    FIELDS(Dimmest);
}

void Flicker::Swing(float from, float to) {
    constexpr float Faintest = 0.01f; // from nothing at all there would be no way back
    const auto share = [&](float swing) { return Lerp(1.0f, std::max(Dimmest, Faintest), std::abs(swing)); };
    static const AnimatedProperty& alpha = *AnimatedProperty::Find("alpha");
    AnimatedObject target{&Object()};
    alpha.Set(target, alpha.Get(target) * (share(to) / share(from)));
}

} // namespace tarnhold
