/*
 * Lays out a canvas in two passes. Poll walks the active objects from the leaves up and marks
 * stale each rectangle whose inputs or content changed, along with those above it. Resize then
 * goes down from the root and stops at a rectangle that is neither stale nor given another size.
 * An enabled group places the children in its flow by calling back into Measure and Place; the
 * others go by their anchors. Poll has to run first, since it also drops the measurements that
 * Measure would reuse.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace tarnhold {
namespace {

// Ranks are compared strictly, starting from `None`, so a widget of that rank is passed over and
// the first of two equals wins.
Widget* MeasuringWidget(const SceneObject& object) {
    Widget* best = nullptr;
    for (const auto& component : object.Components()) {
        auto* widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (widget && widget->MeasuringRank() > (best ? best->MeasuringRank() : Widget::Rank::None)) best = widget;
    }
    return best;
}

// A disabled group counts as none, so that its children fall back to their anchors.
LayoutGroup* GroupOf(const SceneObject& object) {
    auto* group = object.Get<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

} // namespace

void Layout::Update(Canvas& root) {
    SceneObject& object = root.Object();
    UiRect* frame = object.Get<UiRect>();
    if (!frame) return;
    Poll(object);
    if (root.Space == CanvasSpace::World) return Resize(*frame, Measure(*frame, Unlimited).Size);

    const float scale = Canvas::ScreenScale();
    const Pose onScreen{Screen::Size() * frame->Pivot, 0, Vec2(scale)};
    // The pose is meant for the screen, so a parent's pose is taken out of it. At scale 2, a
    // screen of 1920 by 1080 with a centred pivot gives position (960, 540) and a frame of 960 by
    // 540 units.
    const Pose local = object.Parent() ? object.Parent()->WorldPose().Unapply(onScreen) : onScreen;
    if (local != object.LocalPose()) object.SetLocalPose(local);
    Resize(*frame, Screen::Size() / scale);
}

bool Layout::Poll(SceneObject& object) {
    bool changed = false;
    uint32_t enabledWidgets = 0;
    // By index, since a widget that was added by code gets its rectangle here.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* widget = dynamic_cast<Widget*>(object.Components()[i].get());
        if (!widget || !widget->IsEnabled()) continue;
        widget->Frame();
        // Switching a widget on or off changes this mask, and through it the inputs compared
        // below. The remainder keeps the shift within 32 bits.
        enabledWidgets |= 1U << (i % 32);
        changed |= widget->PollLayoutChange();
    }
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf()) changed |= Poll(*child);

    UiRect* rect = object.Get<UiRect>();
    if (!rect) return changed;
    const UiRect::Inputs inputs{rect->Size,   rect->Offset, rect->MinSize, rect->MaxSize,     rect->Pivot,
                                rect->Anchor, rect->Margin, rect->Grow,    rect->ShrinkToFit, enabledWidgets};
    if (!changed && rect->_inputs == inputs) return false;
    rect->_inputs = inputs;
    rect->_stale = true;
    rect->_measuredFor.reset();
    return true;
}

Layout::Wish Layout::Measure(UiRect& rect, float maxWidth) {
    Wish wish{rect.Size};
    // A size of its own gives way down to a smaller least size, as a text does.
    for (const int axis : {0, 1})
        wish.CanShrink[axis] = rect.Size[axis] > 0 && rect.MinSize[axis] > 0 && rect.MinSize[axis] < rect.Size[axis];
    if (rect.Size.x > 0 && rect.Size.y > 0) return wish;

    if (rect.MaxSize.x > 0) maxWidth = std::min(maxWidth, rect.MaxSize.x);
    // A width of its own decides; otherwise the offer is kept from falling below the least width
    // or zero. Offered 300 with a largest width of 200, the content is measured for 200.
    maxWidth = rect.Size.x > 0 ? rect.Size.x : std::max({maxWidth, rect.MinSize.x, 0.0f});
    Widget* content = MeasuringWidget(rect.Object());
    if (rect._measuredFor != maxWidth) {
        rect._measured = content ? content->Measure(maxWidth) : std::nullopt;
        rect._measuredFor = maxWidth;
    }
    for (const int axis : {0, 1}) {
        if (rect.Size[axis] > 0) continue;
        const float limit = rect.MaxSize[axis] > 0 ? rect.MaxSize[axis] : Unlimited;
        wish.Size[axis] = Clamp(rect._measured.value_or(Vec2(0))[axis], rect.MinSize[axis], limit);
        wish.IsOpen[axis] = !rect._measured;
        wish.CanShrink[axis] = content && content->MeasuringRank() > Widget::Rank::Picture;
    }
    return wish;
}

void Layout::Place(UiRect& rect, const Rect& area) {
    SceneObject& object = rect.Object();
    const Vec2 size = glm::max(area.Size(), 0.0f);
    const Vec2 place = area.Min + size * rect.Pivot + rect.Offset;
    const bool joinsGroup =
        rect._placedIn.WasSet() && rect._placedIn != object.Parent() && rect.Anchor.InFlow && GroupOf(*object.Parent());
    // A rectangle that comes from another parent into a group's flow goes straight to its place.
    // Otherwise only the difference is applied, so that a move made by other code survives: placed
    // at 100 and moved to 110, it lands on 160 when its place becomes 150.
    if (joinsGroup)
        object.SetLocalPosition(place);
    else if (place != rect._placedAt)
        object.SetLocalPosition(place + (object.LocalPosition() - rect._placedAt));
    rect._placedAt = place;
    rect._placedIn = object.Parent();
    Resize(rect, size);
}

void Layout::Resize(UiRect& rect, Vec2 size) {
    // Unchanged branches end here: a rectangle that moves without being resized leaves its
    // children alone.
    if (!rect._stale && rect._size == size) return;
    rect._stale = false;
    rect._size = size;
    LayoutGroup* group = GroupOf(rect.Object());
    if (group) group->PlaceChildren();
    PlaceAnchoredChildren(rect.Object(), rect, group != nullptr);
}

// Below a plain object `hasGroup` turns false, because a group arranges only direct children and
// these would otherwise get no place.
void Layout::PlaceAnchoredChildren(SceneObject& object, const UiRect& frame, bool hasGroup) {
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        UiRect* rect = child->Get<UiRect>();
        if (!rect)
            PlaceAnchoredChildren(*child, frame, false); // A plain object only gathers its children.
        else if (!hasGroup || !rect->Anchor.InFlow)
            PlaceAnchored(*rect, frame);
    }
}

void Layout::PlaceAnchored(UiRect& rect, const UiRect& parent) {
    const Rect area = AnchoredArea(rect, parent);
    if (rect.ShrinkToFit) {
        // Laid out at its full size, and then scaled about its pivot.
        const Vec2 shares = (parent.Bounds().Size() - rect.Margin.Total()) / glm::max(area.Size(), 1.0f);
        const Vec2 scale(Clamp(std::min(shares.x, shares.y), 0.1f, 1.0f));
        if (rect.Object().LocalScale() != scale) rect.Object().SetLocalScale(scale);
    }
    Place(rect, area);
}

Rect Layout::AnchoredArea(UiRect& rect, const UiRect& parent) {
    const Anchor& anchor = rect.Anchor;
    const Rect bounds = parent.Bounds();
    const Vec2 margins = rect.Margin.Total();
    const Vec2 room = bounds.Size() - margins;
    const Vec2 span = (anchor.Max - anchor.Min) * bounds.Size() - margins;
    // What lies inside its parent gives way to it, unless the parent clips: that is how content scrolls.
    const bool isConfined = anchor.Grip == anchor.Min && !parent.Clip && room.x > 0 && room.y > 0;

    const Wish wish = Measure(rect, anchor.Stretches(0) ? span.x : isConfined ? room.x : Unlimited);
    Vec2 size = wish.Size;
    Vec2 corner = bounds.Min + anchor.Min * bounds.Size() + Vec2(rect.Margin.Left, rect.Margin.Bottom);
    for (const int axis : {0, 1}) {
        if (anchor.Stretches(axis)) {
            size[axis] = span[axis];
            continue;
        }
        if (wish.IsOpen[axis]) size[axis] = std::max(size[axis], room[axis]);
        // A size of its own gives way to a narrow parent as it does in a row, down to its least size.
        if (isConfined && rect.Size[axis] > 0 && wish.CanShrink[axis] && size[axis] > room[axis])
            size[axis] = std::max(room[axis], rect.MinSize[axis]);
        // With no limit on its width a text needs the fewest lines, so its height gives way no
        // further than that.
        if (axis == 1 && isConfined && wish.CanShrink.y && size.y > room.y)
            size.y = std::max(room.y, Measure(rect, Unlimited).Size.y);
        // Moves the corner back by the grip's share of the outer size. At the right edge of a
        // parent from 0 to 400, with size 100, margins of 10 and grip 1, it goes from 410 to 290,
        // and the rectangle ends at 390.
        corner[axis] -= anchor.Grip[axis] * (size[axis] + margins[axis]);
    }
    return {corner, corner + size};
}

} // namespace tarnhold
