#pragma once

#include "engine/ui/Widget.h"

#include <limits>

namespace tarnhold {

class Canvas;

/// Gives rectangles their sizes and places. Each update compares what layout reads with what it read last time, and
/// lays out only the branches in which something differs.
class Layout final {
public:
    Layout() = delete;

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static void Update(Canvas& root);

    struct Wish {
        Vec2 Size{0};
        /// Along an axis with neither a size nor content, the rectangle takes what it is given.
        glm::bvec2 IsOpen{false};
        /// Along an axis whose size comes from a text or a group, the rectangle can do with less.
        glm::bvec2 CanShrink{false};
    };

    /// The size that a rectangle wants, without its margin, when it may be `maxWidth` wide.
    static Wish Measure(UiRect& rect, float maxWidth);
    /// Puts a rectangle, without its margin, into an area of its parent's space, and lays out what is in it.
    static void Place(UiRect& rect, const Rect& area);

private:
    /// Marks what has changed at and below the object, and answers whether anything has.
    static bool Poll(SceneObject& object);
    static void Resize(UiRect& rect, Vec2 size);
    static void PlaceAnchoredChildren(SceneObject& object, const UiRect& frame, bool hasGroup);
    static Rect AnchoredArea(UiRect& rect, const UiRect& parent);
    static void PlaceAnchored(UiRect& rect, const UiRect& parent);
};

} // namespace tarnhold
