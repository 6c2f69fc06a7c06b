/*
 * Keeps coloured lines with their time of birth and draws them as one mesh, two triangles to a
 * line. Add drops expired lines from the front, which works because new ones join at the back;
 * Draw removes none.
 */
#include "game/battle/ai/DebugLines.h"

#include "engine/render/Painter.h"

namespace tarnhold {
namespace {

constexpr float Lifetime = 1.5f;
constexpr float Width = 0.25f;

} // namespace

DESCRIBE(DebugLines) {
    schema.Base<Drawable>();
}

void DebugLines::Add(Vec2 from, Vec2 to, Color color) {
    while (!_lines.empty() && Time::Now() - _lines.front().Time > Lifetime) _lines.pop_front();
    _lines.push_back({from, to, color, Time::Now()});
}

void DebugLines::Draw(Painter& painter, const Affine& worldToScreen) {
    std::vector<Painter::Vertex> triangles;
    for (const auto& [from, to, tint, time] : _lines) {
        // Half the width, at right angles to the line: from (0, 0) to (4, 0) it is (0, 0.125).
        const Vec2 side = Normalized({from.y - to.y, to.x - from.x}) * (Width / 2);
        const Color faded = tint.WithAlpha(1 - Clamp01(static_cast<float>(Time::Now() - time) / Lifetime));
        for (const Vec2& corner : {from - side, to - side, to + side, from - side, to + side, from + side})
            triangles.push_back({corner, Vec2(0), faded});
    }
    if (!triangles.empty()) painter.DrawMesh({}, 1, triangles, worldToScreen);
}

} // namespace tarnhold
