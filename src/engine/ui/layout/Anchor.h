#pragma once

#include "core/Codec.h"

namespace tarnhold {

/// Where a rectangle lies in its parent. All values are fractions from the lower left corner.
/// Data writes a name (`top-left`, `fill`, `below`, ...), a point [x, y] or an area [minX, minY, maxX, maxY].
struct Anchor {
    /// Along an axis on which the two differ, the rectangle stretches from one to the other.
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
    /// Along any other axis, this point of the rectangle lies on the anchor.
    Vec2 Grip{0.5f};
    /// True until an anchor is chosen: the parent's layout group places the rectangle, or else it is centred.
    bool InFlow = true;

    /// Centres the rectangle on a point of its parent.
    static constexpr Anchor At(Vec2 point) { return {point, point, Vec2(0.5f), false}; }
    static constexpr Anchor Spanning(Vec2 min, Vec2 max) { return {min, max, min, false}; }

    bool Stretches(int axis) const { return Max[axis] > Min[axis]; }
    bool operator==(const Anchor&) const = default;
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
