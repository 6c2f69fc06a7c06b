#pragma once

#include "engine/render/Affine.h"
#include "engine/ui/UiRect.h"

namespace tarnhold {

class Canvas;
class Painter;

/// What canvases show, flattened into drawing order. It is made for one use: it holds plain pointers.
class DisplayList final {
public:
    struct Entry {
        SceneObject* Object = nullptr;
        /// Null for a sprite or the like that was put on a canvas.
        UiRect* Frame = nullptr;
        Affine ToScreen;
        /// The part of the screen that the clipping rectangles above leave.
        Rect Clip;
        float Alpha = 1;
        float CanvasScale = 1;
        int Order = 0;
        bool Grey = false;

        /// Empty without a frame.
        Rect VisibleArea() const;
        bool Contains(Vec2 screenPoint) const;
    };

    /// These two are for drawing: they include each rectangle's `Look`.
    static DisplayList OfScreenCanvases();
    static DisplayList OfWorldCanvas(Canvas& canvas, const Affine& worldToScreen);
    /// World canvases, then screen canvases, where they really are.
    static DisplayList OfEverything();

    const std::vector<Entry>& Entries() const { return _entries; }
    void Draw(Painter& painter) const;

private:
    explicit DisplayList(bool withFlourishes) : _withFlourishes(withFlourishes) {}

    void AddCanvas(Canvas& canvas, const Affine& worldToScreen);
    /// `entry` holds what the object inherits, and its own transformation.
    void AddTree(SceneObject& object, Entry entry);
    void SortFrom(size_t first);

    std::vector<Entry> _entries;
    bool _withFlourishes;
};

} // namespace tarnhold
