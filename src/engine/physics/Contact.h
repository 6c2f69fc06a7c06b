#pragma once

#include "core/Math.h"

#include <string_view>

namespace tarnhold {

class Collider;
class Rigidbody;
class SceneObject;

/// Two colliders that touch or overlap, as one of them sees it. It is told to the enabled components on that
/// collider's object and on its body's object. When it ends because the other collider was destroyed, all pointers to
/// the other side are null and only `OtherTag` is left.
struct Contact {
    Collider* OwnCollider = nullptr;
    Collider* OtherCollider = nullptr;
    /// The other collider's object: a brick, say.
    SceneObject* OtherObject = nullptr;
    /// The other body's object: the room of that brick. For a collider without a body it is `OtherObject`.
    SceneObject* OtherBodyObject = nullptr;
    /// Null for a collider without a body.
    Rigidbody* OtherBody = nullptr;
    /// The tag of `OtherObject`.
    std::string_view OtherTag;

    /// The own body's velocity just before they met; by now the solver may have stopped it dead.
    Vec2 OwnVelocity{0};
    /// The other's velocity minus the own, at that same moment.
    Vec2 RelativeVelocity{0};
    /// Where solid colliders met, in the world.
    Vec2 Point{0};
};

} // namespace tarnhold
