#pragma once

#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

/// Follows the pointer from press to release, and tells the targets concerned.
class PointerRouter final {
public:
    /// The nearest object on or above `hit` that has a target which claims taps; null when there is none.
    static SceneObject* Claimant(SceneObject* hit);
    static void Tap(SceneObject& object);

    /// Handles this frame's input.
    void Dispatch();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Tells the pressed object that its press is over, and answers that object.
    SceneObject* LetGo();

    /// What the press landed on, until a drag has been offered to it and the objects above.
    Handle<SceneObject> _hit;
    Handle<SceneObject> _pressed;
    Handle<PointerTarget> _dragged;
};

} // namespace tarnhold
