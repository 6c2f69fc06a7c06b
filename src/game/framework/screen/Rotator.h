#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Spins its object steadily.
class Rotator final : public Component {
public:
    static void Describe(Schema<Rotator>& schema);

    void SetRotationSpeed(float value) { RotationSpeed = value; }

    /// Degrees per second, counter-clockwise.
    float RotationSpeed = 0;
    /// Up to this much is added to the speed, or taken from it, once.
    float RotationSpeedRandomness = 0;
    /// The world is flat, so only the z part counts: a negative one turns the other way.
    Vec3 RotationAxis{0, 0, 1};
    bool RandomStartOffset = false;

private:
    void OnCreate() override;
    void OnUpdate() override { Turn(RotationSpeed * Time::Delta()); }
    void Turn(float degrees);
};

} // namespace tarnhold
