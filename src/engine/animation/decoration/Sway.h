#pragma once

#include "engine/animation/decoration/Oscillator.h"

namespace tarnhold {

/// Rocks its object.
class Sway final : public Oscillator {
public:
    static void Describe(Schema<Sway>& schema);

    /// To either side.
    float Degrees = 5;

private:
    void Swing(float from, float to) override;
};

} // namespace tarnhold
