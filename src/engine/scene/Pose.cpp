#include "engine/scene/Pose.h"

namespace tarnhold {
namespace {

/// Nothing can be recovered from an axis that is scaled to zero.
Vec2 Divided(Vec2 v, Vec2 scale, float whenFlat) {
    return {scale.x == 0 ? whenFlat : v.x / scale.x, scale.y == 0 ? whenFlat : v.y / scale.y};
}

} // namespace

Vec2 Pose::Unapply(Vec2 point) const {
    return Divided(Rotated(point - Position, -Rotation), Scale, 0);
}

Pose Pose::Apply(const Pose& inner) const {
    return {Apply(inner.Position), Rotation + (IsMirrored() ? -inner.Rotation : inner.Rotation), Scale * inner.Scale};
}

Pose Pose::Unapply(const Pose& outer) const {
    const float turn = outer.Rotation - Rotation;
    return {Unapply(outer.Position), IsMirrored() ? -turn : turn, Divided(outer.Scale, Scale, 1)};
}

} // namespace tarnhold
