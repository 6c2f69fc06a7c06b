#pragma once

#include "engine/scene/Pose.h"

namespace tarnhold {

/// A mapping from one plane to another, given by where its axes and its origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine Of(const Pose& pose) {
        const Vec2 right = pose.Rotation == 0 ? Vec2(1, 0) : Rotated({1, 0}, pose.Rotation);
        return {right * pose.Scale.x, Vec2(-right.y, right.x) * pose.Scale.y, pose.Position};
    }
    /// Scales about the origin, then moves.
    static Affine Scaling(float scale, Vec2 offset = Vec2(0)) { return {{scale, 0}, {0, scale}, offset}; }

    Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + Origin; }
    Vec2 ApplyToDirection(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    /// The way back. Not finite when the mapping flattens the plane.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - Y.x * X.y;
        const Affine turn{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
        return {turn.X, turn.Y, -turn.Apply(Origin)};
    }
    Vec2 Unapply(Vec2 point) const { return Inverse().Apply(point); }
    /// How much longer each axis gets.
    Vec2 Stretch() const { return {Length(X), Length(Y)}; }

    /// The box around the mapped rectangle.
    Rect Bounds(const Rect& area) const {
        const Vec2 size = area.Size();
        return Rect::Around(Apply(area.Centre()), glm::abs(X * size.x) + glm::abs(Y * size.y));
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.X), ApplyToDirection(inner.Y), Apply(inner.Origin)};
    }
};

} // namespace tarnhold
