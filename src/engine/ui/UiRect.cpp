/*
 * Places the rectangle on the screen and takes screen points back into the object's space. The
 * methods that need the current rectangle lay out first; `FromScreen` does not, and uses the
 * positions as they are.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace tarnhold {

DESCRIBE(UiRect) {
    schema.LendFields();
    FIELDS(Size, Anchor, Offset, Margin, MinSize, MaxSize, Grow, ShrinkToFit, Pivot, Alpha, Clip, ClipInset);
}

void UiRect::LayOutNow() {
    if (Canvas* root = Object().IsActive() ? Canvas::RootOf(Object()) : nullptr) Layout::Update(*root);
}

Rect UiRect::ScreenRect() {
    LayOutNow();
    return Canvas::ToScreen(Object()).Bounds(Bounds());
}

bool UiRect::Contains(Vec2 screenPoint) {
    LayOutNow();
    return Bounds().Contains(FromScreen(screenPoint));
}

void UiRect::MoveToScreenPoint(Vec2 screenPoint) {
    LayOutNow();
    const SceneObject* parent = Object().Parent();
    const Vec2 position = parent ? Canvas::ToScreen(*parent).Unapply(screenPoint) : screenPoint;
    // A parent scaled to zero may yield no finite position; the object then stays where it is.
    if (IsFinite(position)) Object().SetLocalPosition(position);
}

Vec2 UiRect::FromScreen(Vec2 screenPoint) const {
    return Canvas::ToScreen(Object()).Unapply(screenPoint);
}

} // namespace tarnhold
