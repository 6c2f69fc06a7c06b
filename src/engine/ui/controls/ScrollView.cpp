#include "engine/ui/controls/ScrollView.h"

namespace tarnhold {
namespace {

/// In canvas units.
constexpr float WheelStep = 80;
constexpr float SidewaysReach = 12;
constexpr float RestingSpeed = 8;
/// Rates per second at which speed and overshoot die away.
constexpr float Friction = 3.5f;
constexpr float SpringBack = 16;
/// How far the content follows a drag beyond its ends.
constexpr float Resistance = 0.3f;
/// The weight of the latest frame in the speed of a drag.
constexpr float SpeedSmoothing = 0.4f;
constexpr float ShortestThumb = 0.1f;

} // namespace

DESCRIBE(ScrollView) {
    schema.Base<PointerTarget>();
    FIELDS(Content, Direction, Locked, _thumb);
}

float ScrollView::Range() const {
    const Vec2 content = Content->Bounds().Size() + Content->Margin.Total();
    return std::max(0.0f, (content - Frame().Bounds().Size())[Axis()]);
}

void ScrollView::ScrollTo(float distance) {
    Frame().LayOutNow();
    _speed = 0;
    MoveContent(Clamp(distance, 0, Range()));
}

void ScrollView::Reveal(UiRect& item) {
    const Rect onScreen = item.ScreenRect();
    const float below = (Frame().Bounds().Min - Frame().FromScreen(onScreen.Min))[Axis()];
    const float above = (Frame().FromScreen(onScreen.Max) - Frame().Bounds().Max)[Axis()];
    ScrollTo(_scrolled + Forward() * (std::max(below, 0.0f) - std::max(above, 0.0f)));
}

void ScrollView::MoveContent(float scrolled) {
    if (scrolled == _scrolled) return;
    Vec2 position = Content->Object().LocalPosition();
    position[Axis()] += Forward() * (scrolled - _scrolled);
    Content->Object().SetLocalPosition(position);
    _scrolled = scrolled;
}

void ScrollView::OnLateUpdate() {
    if (!_dragging) {
        const float seconds = Time::Delta();
        const float overshoot = Overshoot();
        _speed *= std::exp(-(overshoot == 0 ? Friction : 2 * SpringBack) * seconds);
        if (std::abs(_speed) < RestingSpeed) _speed = 0;
        const float pull = std::abs(overshoot) < 0.5f ? 1 : 1 - std::exp(-SpringBack * seconds);
        MoveContent(_scrolled + _speed * seconds - overshoot * pull);
    }
    ShowThumb();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _speed = 0;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return !Locked && Range() > 0 && std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnDragBegin(Vec2 screenPoint) {
    _dragging = true;
    _lastPointer = Frame().FromScreen(screenPoint)[Axis()];
}

void ScrollView::OnDrag(Vec2 screenPoint) {
    const Vec2 pointer = Frame().FromScreen(screenPoint);
    const Rect bounds = Frame().Bounds();
    const int across = 1 - Axis();
    if (Locked || std::abs(pointer[across] - bounds.Centre()[across]) > bounds.Size()[across] / 2 + SidewaysReach) {
        _dragging = false;
        _speed = 0;
    }
    if (!_dragging) return;

    const float pulled = Forward() * (pointer[Axis()] - std::exchange(_lastPointer, pointer[Axis()]));
    const float step = pulled * (Overshoot() == 0 ? 1 : Resistance);
    if (Time::Delta() > 0) _speed = Lerp(_speed, step / Time::Delta(), SpeedSmoothing);
    MoveContent(_scrolled + step);
}

bool ScrollView::OnWheel(Vec2 notches) {
    const float turned = Direction == ScrollDirection::Vertical ? -notches.y : notches.x - notches.y;
    if (turned == 0 || Range() == 0) return false;
    ScrollTo(_scrolled + turned * WheelStep);
    return true;
}

void ScrollView::ShowThumb() {
    if (!_thumb) return;
    const float range = Range();
    _thumb->Object().Parent()->SetActive(range >= 1);
    if (range < 1) return;
    const float view = Frame().Bounds().Size()[Axis()];
    const float length = std::max(ShortestThumb, view / (view + range));
    const float progress = Clamp01(_scrolled / range);
    Vec2 min(0);
    Vec2 max(1);
    min[Axis()] = (1 - length) * (Direction == ScrollDirection::Vertical ? 1 - progress : progress);
    max[Axis()] = min[Axis()] + length;
    _thumb->Anchor = Anchor::Spanning(min, max);
}

} // namespace tarnhold
