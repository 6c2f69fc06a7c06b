/*
 * Holds the screen's measures in one static object, which the setters change and the other
 * functions read.
 */
#include "engine/render/Screen.h"

namespace tarnhold::Screen {
namespace {

struct Measures {
    Vec2 Size{ReferenceSize};
    Rect SafeArea{{0, 0}, Size};
    float PixelsPerWindowPoint = 1;
};

Measures& Current() {
    static Measures measures;
    return measures;
}

} // namespace

Vec2 Size() {
    return Current().Size;
}

Rect SafeArea() {
    return Current().SafeArea;
}

Vec2 FromWindowPoint(Vec2 point) {
    const Vec2 fromTop = point * Current().PixelsPerWindowPoint;
    // On a screen 720 high with 2 pixels per point, a point 100 from the top lands at 520.
    return {fromTop.x, Size().y - fromTop.y};
}

void SetSize(Vec2i pixels, float pixelsPerWindowPoint) {
    // `SafeArea` is left out and so takes the new `Size`; `SetSafeArea` has to come afterwards.
    Current() = {.Size = glm::max(pixels, 1), .PixelsPerWindowPoint = pixelsPerWindowPoint};
}

void SetSafeArea(const Rect& area) {
    Current().SafeArea = area;
}

} // namespace tarnhold::Screen
