#pragma once

#include "core/Math.h"

namespace tarnhold {

/// Scale, then rotation, then position. A negative scale mirrors; there is no shear.
struct Pose {
    Vec2 Position{0};
    /// Degrees, counter-clockwise.
    float Rotation = 0;
    Vec2 Scale{1};

    bool IsMirrored() const { return (Scale.x < 0) != (Scale.y < 0); }

    /// From this pose's own space to the space that it lies in, and back.
    Vec2 Apply(Vec2 point) const { return Position + Rotated(point * Scale, Rotation); }
    Vec2 Unapply(Vec2 point) const;
    Pose Apply(const Pose& inner) const;
    Pose Unapply(const Pose& outer) const;

    bool operator==(const Pose&) const = default;
};

} // namespace tarnhold
