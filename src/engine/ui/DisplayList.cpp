/*
 * Flattens canvas trees into a list of entries, each with its final transform, clip, opacity and
 * order, and paints them from first to last. `AddCanvas` sets up the values at the root, and
 * `AddTree` passes them down, changed by each object on the way. Lists for drawing include the
 * flourishes, while `OfEverything` leaves them out and so describes the plain layout.
 */
#include "engine/ui/DisplayList.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace tarnhold {

Rect DisplayList::Entry::VisibleArea() const {
    return Frame ? ToScreen.Bounds(Frame->Bounds()).Intersection(Clip) : Rect{};
}

// The clip is in screen space but the frame's bounds are in the object's own, so the point is
// taken back through the transform for the second test.
bool DisplayList::Entry::Contains(Vec2 screenPoint) const {
    return Frame && Clip.Contains(screenPoint) && Frame->Bounds().Contains(ToScreen.Unapply(screenPoint));
}

DisplayList DisplayList::OfScreenCanvases() {
    DisplayList list(true);
    for (Canvas* canvas : Canvas::Roots())
        if (canvas->Space == CanvasSpace::Screen) list.AddCanvas(*canvas, {});
    list.SortFrom(0);
    return list;
}

DisplayList DisplayList::OfWorldCanvas(Canvas& canvas, const Affine& worldToScreen) {
    DisplayList list(true);
    list.AddCanvas(canvas, worldToScreen);
    // Not sorted, so the entries stay in tree order, parents before their children.
    return list;
}

DisplayList DisplayList::OfEverything() {
    DisplayList list(false);
    const std::vector<Canvas*> roots = Canvas::Roots();
    for (const CanvasSpace space : {CanvasSpace::World, CanvasSpace::Screen}) {
        const size_t first = list._entries.size();
        for (Canvas* canvas : roots)
            if (const auto view = canvas->Space == space ? canvas->WorldToScreen() : std::nullopt)
                list.AddCanvas(*canvas, *view);
        // Each space is sorted by itself, so a world canvas of order 10 still comes before a
        // screen canvas of order 0.
        list.SortFrom(first);
    }
    return list;
}

void DisplayList::SortFrom(size_t first) {
    // The sort must be stable: entries of equal order keep their tree order, which puts children
    // over their parents.
    std::ranges::stable_sort(_entries.begin() + static_cast<ptrdiff_t>(first), _entries.end(), {}, &Entry::Order);
}

void DisplayList::AddCanvas(Canvas& canvas, const Affine& worldToScreen) {
    // A capture may be larger than the screen, and the painter clips to its own edges anyway.
    constexpr Rect Everywhere{Vec2(-1e6f), Vec2(1e6f)};
    Entry root;
    root.ToScreen = worldToScreen * Affine::Of(canvas.Object().DrawnPose());
    root.Clip = _withFlourishes ? Everywhere : Rect{Vec2(0), Screen::Size()};
    root.CanvasScale = root.ToScreen.Stretch().y;
    root.Order = canvas.SortingOrder;
    AddTree(canvas.Object(), root);
}

// `entry` comes by value with what the parent hands down, so changes made here reach this object
// and its descendants but not its siblings.
void DisplayList::AddTree(SceneObject& object, Entry entry) {
    entry.Object = &object;
    entry.Frame = object.Get<UiRect>();
    const Canvas* canvas = object.Get<Canvas>();
    // Leaves out everything below a disabled canvas as well.
    if (canvas && !canvas->IsEnabled()) return;
    if (canvas && canvas->Space == CanvasSpace::Screen) entry.Order = canvas->SortingOrder;

    const UiRect::Flourish look = entry.Frame && _withFlourishes ? entry.Frame->Look : UiRect::Flourish{};
    entry.ToScreen = entry.ToScreen * Affine::Scaling(look.Scale);
    // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25.
    entry.Alpha *= Clamp01(look.Alpha * (entry.Frame ? entry.Frame->Alpha : 1));
    entry.Grey |= look.Grey;
    // Only lists with flourishes drop invisible objects along with all below them. The plain
    // layout still lists them.
    if (_withFlourishes && entry.Alpha <= 0) return;
    _entries.push_back(entry);

    // Comes after the entry is stored, so an object's clip cuts its descendants but not itself.
    if (entry.Frame && entry.Frame->Clip)
        entry.Clip =
            entry.Clip.Intersection(entry.ToScreen.Bounds(entry.Frame->ClipInset.Shrink(entry.Frame->Bounds())));
    // The shift goes into the children's transform only; the object's own entry is already in the
    // list.
    const Affine content = entry.ToScreen * Affine::Scaling(1, look.ContentShift);
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        entry.ToScreen = content * Affine::Of(child->LocalPose());
        AddTree(*child, entry);
    }
}

void DisplayList::Draw(Painter& painter) const {
    const float opacity = painter.Opacity;
    std::optional<Rect> clip;
    for (const Entry& entry : _entries) {
        // Entries in a row with the same clip share one push, and no more than one clip of this
        // list is on the painter at a time.
        if (clip != entry.Clip) {
            if (clip) painter.PopClip();
            painter.PushClip(*(clip = entry.Clip));
        }
        painter.Opacity = opacity * entry.Alpha;
        for (const auto& component : entry.Object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* widget = dynamic_cast<Widget*>(component.get()))
                widget->Draw(painter, {entry.ToScreen, entry.CanvasScale, entry.Grey});
            else if (auto* drawable = dynamic_cast<Drawable*>(component.get());
                     drawable && !dynamic_cast<Canvas*>(drawable))
                drawable->Draw(painter, entry.ToScreen * Affine::Of(entry.Object->DrawnPose()).Inverse());
        }
    }
    if (clip) painter.PopClip();
    // Gives the painter back the opacity it came with, which each entry's alpha was multiplied by.
    painter.Opacity = opacity;
}

} // namespace tarnhold
