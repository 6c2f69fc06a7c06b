#pragma once

#include "engine/animation/decoration/Oscillator.h"

namespace tarnhold {

/// Moves its object to and fro.
class Bob final : public Oscillator {
public:
    static void Describe(Schema<Bob>& schema);

    /// To either side.
    Vec2 Distance{0, 0.5f};

private:
    void Swing(float from, float to) override;
};

} // namespace tarnhold
