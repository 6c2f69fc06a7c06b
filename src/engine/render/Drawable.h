#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace tarnhold {

class Painter;

/// A component that cameras draw while it is active and enabled: from the lowest `SortingOrder` to the highest, and
/// among equals in the order of the scene tree (parents, then children, first to last).
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    /// What cameras do with the other drawables on this object and below it.
    enum class Scope {
        /// They are sorted among everything else.
        Single,
        /// They are sorted among themselves, and drawn together at this one's order.
        Group,
        /// They are left out, because this one's `Draw` draws them: a canvas in the world.
        DrawsAllBelow,
        /// They are left out, and so is this one: a canvas on the screen.
        OutsideWorld,
    };

    virtual Scope DrawingScope() const { return Scope::Single; }
    /// Draw at `Object().DrawnPose()`. Must not change the game, since frames also run without drawing.
    virtual void Draw(Painter& painter, const Affine& worldToScreen) = 0;

    int SortingOrder = 0;
};

} // namespace tarnhold
