#pragma once

#include "engine/ui/Widget.h"

namespace tarnhold {

/// A widget that takes the pointer. Pictures and labels do not: a press goes to the topmost object that has a
/// `PointerTarget`, and reaches nothing behind it. One that is disabled still stops the press, but hears nothing.
class PointerTarget : public Widget {
public:
    static void Describe(Schema<PointerTarget>& schema);

    /// A press began on this object or on one below it.
    virtual void OnPressWithin() {}

    /// The press, its end and the tap go to the nearest object, on or above the one hit, that `ClaimsTaps`.
    virtual bool ClaimsTaps() const { return true; }
    /// Whether a tap would do something now.
    virtual bool IsTappable() const { return false; }
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    /// Also when the press turns into a drag that another object takes.
    virtual void OnPointerUp() {}
    /// Pressed and released on this object, with no drag taken in between.
    virtual void OnTap() {}

    /// The nearest target, on or above the object hit, that wants a drag in this direction gets it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*screenPoint*/) {}
    /// In every frame of the drag.
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    virtual void OnDragEnd() {}

    /// False leaves the wheel to the targets above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

} // namespace tarnhold
