#pragma once

#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

NAMED_ENUM(ScrollDirection, Vertical, Horizontal);

/// Slides a child that is larger than this rectangle, by drag or wheel, with momentum and a soft stop.
/// A drag across its direction is left alone, and one that leaves it sideways stops scrolling, so that items can be
/// dragged out of a list.
class ScrollView final : public PointerTarget {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// How far the content is moved from its start (the top or the left), in canvas units.
    float Scrolled() const { return _scrolled; }
    /// The most that `Scrolled` can be at rest.
    float Range() const;
    void ScrollTo(float distance);
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(UiRect& item);

    /// A child anchored to the edge where scrolling starts.
    Handle<UiRect> Content;
    ScrollDirection Direction = ScrollDirection::Vertical;
    /// While set, drags do not scroll.
    bool Locked = false;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPressWithin() override { _speed = 0; }
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnDragEnd() override { _dragging = false; }
    bool OnWheel(Vec2 notches) override;

    int Axis() const { return Direction == ScrollDirection::Vertical ? 1 : 0; }
    /// The sign of the content's movement along the axis as `Scrolled` grows.
    float Forward() const { return Direction == ScrollDirection::Vertical ? 1.0f : -1.0f; }
    float Overshoot() const { return _scrolled - Clamp(_scrolled, 0, Range()); }
    void MoveContent(float scrolled);
    void ShowThumb();

    /// The scroll bar's thumb, which travels in its parent; the parent is hidden when there is nothing to scroll.
    Handle<UiRect> _thumb;
    float _scrolled = 0;
    float _speed = 0;
    float _lastPointer = 0;
    bool _dragging = false;
};

} // namespace tarnhold
