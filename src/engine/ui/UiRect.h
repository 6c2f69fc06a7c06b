#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Anchor.h"
#include "engine/ui/layout/Insets.h"

namespace tarnhold {

/// The rectangle of an object on a canvas, in the units of the 1280x720 reference screen, y up.
/// Data writes its fields on the object itself (`anchor: top-left`); code may change them at any time.
/// Layout moves the object, but keeps whatever distance code or an animation has moved it by since.
class UiRect final : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// The rectangle in the object's own space, as last laid out.
    Rect Bounds() const { return {-_size * Pivot, _size * (1.0f - Pivot)}; }

    /// Lays out the whole canvas at once instead of before the next drawing. Does nothing while hidden.
    void LayOutNow();

    /// These four lay out first. Screen coordinates are pixels from the lower left corner.
    Rect ScreenRect();
    Vec2 ScreenCentre() { return ScreenRect().Centre(); }
    bool Contains(Vec2 screenPoint);
    void MoveToScreenPoint(Vec2 screenPoint);

    /// From the screen to the object's own space.
    Vec2 FromScreen(Vec2 screenPoint) const;

    /// Zero along an axis: as large as the content wants, or as the parent when there is no content.
    Vec2 Size{0};
    tarnhold::Anchor Anchor;
    /// Moves the rectangle from where it was placed.
    Vec2 Offset{0};
    /// Room kept free around the rectangle.
    Insets Margin;
    /// Limits for a size that comes from the content; zero is no limit.
    Vec2 MinSize{0};
    Vec2 MaxSize{0};
    /// This child's share of the spare room in a `Row` or a `Column`.
    float Grow = 0;
    /// Scales the object down as a whole where its parent has no room for it, as a wide dialog on a 4:3 screen.
    /// Only for a rectangle placed by its anchor, not in a row or column.
    bool ShrinkToFit = false;
    /// Where in the rectangle the object's origin lies: it scales and turns about this point.
    Vec2 Pivot{0.5f};
    /// Fades the object and all below it.
    float Alpha = 1;
    /// Hides, and keeps from taps, whatever sticks out of the rectangle.
    bool Clip = false;
    /// Keeps what is clipped off the rectangle's own frame.
    Insets ClipInset;

    /// Changes how the object and all below it are drawn, and nothing else: not its position, nor where it is tapped.
    struct Flourish {
        float Scale = 1;
        float Alpha = 1;
        /// Moves the children only.
        Vec2 ContentShift{0};
        bool Grey = false;
    } Look;

private:
    friend class Layout;

    /// All that layout reads from this component.
    struct Inputs {
        Vec2 Size, Offset, MinSize, MaxSize, Pivot;
        tarnhold::Anchor Anchor;
        Insets Margin;
        float Grow;
        bool ShrinkToFit;
        uint32_t EnabledWidgets;

        bool operator==(const Inputs&) const = default;
    };

    void OnEnable() override { _inputs.reset(); }
    void OnReparented() override { _inputs.reset(); }
    void OnChildrenChanged() override { _inputs.reset(); }

    std::optional<Inputs> _inputs;
    bool _stale = true;
    Vec2 _size{0};
    /// Where layout last put the object, and under which parent.
    Vec2 _placedAt{0};
    Handle<SceneObject> _placedIn;
    std::optional<float> _measuredFor;
    std::optional<Vec2> _measured;
};

} // namespace tarnhold
