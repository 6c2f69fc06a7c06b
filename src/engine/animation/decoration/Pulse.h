#pragma once

#include "engine/animation/decoration/Oscillator.h"

namespace tarnhold {

/// Makes its object grow and shrink.
class Pulse final : public Oscillator {
public:
    static void Describe(Schema<Pulse>& schema);

    /// A share of its size, below 1.
    Vec2 Amount{0.05f};

private:
    void Swing(float from, float to) override;
};

} // namespace tarnhold
