#pragma once

#include "engine/animation/decoration/Oscillator.h"

namespace tarnhold {

/// Fades its object down and up again.
class Flicker final : public Oscillator {
public:
    static void Describe(Schema<Flicker>& schema);

    /// The lowest share of its opacity.
    float Dimmest = 0.5f;

private:
    void Swing(float from, float to) override;
};

} // namespace tarnhold
