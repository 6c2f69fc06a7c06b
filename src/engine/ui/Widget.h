#pragma once

#include "engine/render/Affine.h"
#include "engine/ui/UiRect.h"

namespace tarnhold {

class Painter;

/// How a widget is to draw itself.
struct DrawStyle {
    /// From the object's own space.
    Affine ToScreen;
    /// Screen pixels to one unit of the canvas.
    float CanvasScale = 1;
    bool Grey = false;
};

/// A component that lives in a `UiRect`: it may want a size, draw itself, or take the pointer.
class Widget : public Component {
public:
    static void Describe(Schema<Widget>& schema);

    /// The object's rectangle, which is added when it has none.
    UiRect& Frame() const;

    /// Asked before every layout: whether anything that `Measure` or the placing of children reads has changed.
    virtual bool PollLayoutChange() { return false; }
    /// The size that the content wants when it may be `maxWidth` wide. The object's highest `Rank` is asked.
    virtual std::optional<Vec2> Measure(float /*maxWidth*/) { return std::nullopt; }
    virtual void Draw(Painter&, const DrawStyle&) {}

    /// Pictures keep their size; texts and groups give way when room is short.
    enum class Rank { None, Picture, Text, Group };
    virtual Rank MeasuringRank() const { return Rank::None; }

protected:
    /// For `PollLayoutChange`: stores `current` and answers whether it differs from what was stored.
    template <class T>
    static bool Track(T& stored, const T& current) {
        if (stored == current) return false;
        stored = current;
        return true;
    }

private:
    mutable Handle<UiRect> _frame;
};

} // namespace tarnhold
