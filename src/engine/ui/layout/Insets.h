#pragma once

#include "core/Codec.h"

namespace tarnhold {

/// Distances from the four edges of a rectangle.
/// Data writes one number, [left and right, top and bottom] or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& area) const { return {area.Min + Vec2(Left, Bottom), area.Max - Vec2(Right, Top)}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
    static void Read(Insets& target, const Value& value, Reader& reader);
};

} // namespace tarnhold
