/*
 * Records where the object has been as timed marks, and draws them as one ribbon whose width and
 * colour follow each mark's age. Updating drops and adds marks; drawing only reads them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

/// In units. Closer marks would only make the ribbon's edges cross.
constexpr float MarkSpacing = 0.5f;

} // namespace

DESCRIBE(TrailRenderer) {
    schema.Base<Drawable>();
    FIELDS(Lifetime, StartWidth, EndWidth, StartColor, EndColor, Sprite, Additive, Emitting);
    OPERATIONS(Clear);
}

void TrailRenderer::OnLateUpdate() {
    // Expiry comes before the check for emitting, so a trail that has stopped growing still runs
    // out.
    const double now = Time::Now();
    while (!_marks.empty() && now - _marks.front().Time > Lifetime) _marks.pop_front();
    if (!Emitting) return;
    const Vec2 position = Object().DrawnPose().Position;
    if (_marks.empty() || Distance(_marks.back().Position, position) >= MarkSpacing) _marks.push_back({position, now});
}

void TrailRenderer::Draw(Painter& painter, const Affine& worldToScreen) {
    if (_marks.size() < 2) return;

    const auto edgesAt = [&](size_t i) {
        // The direction runs between both neighbours, which smooths corners; an end mark uses
        // itself in place of the missing one.
        const Vec2 along = _marks[std::min(i + 1, _marks.size() - 1)].Position - _marks[i > 0 ? i - 1 : 0].Position;
        const float age = Clamp01(static_cast<float>(Time::Now() - _marks[i].Time) / Lifetime);
        // Half the width goes to either side. Halfway through its life, a mark with widths 1 and 0
        // lies 0.25 from each edge.
        const Vec2 side = Normalized({-along.y, along.x}) * (Lerp(StartWidth, EndWidth, age) / 2);
        const Color color = Lerp(StartColor, EndColor, age);
        return std::pair{Painter::Vertex{_marks[i].Position - side, {1 - age, 0}, color},
                         Painter::Vertex{_marks[i].Position + side, {1 - age, 1}, color}};
    };

    std::vector<Painter::Vertex> triangles;
    auto previous = edgesAt(0);
    for (size_t i = 1; i < _marks.size(); ++i) {
        const auto next = edgesAt(i);
        triangles.insert(triangles.end(),
                         {previous.first, next.first, next.second, previous.first, next.second, previous.second});
        previous = next;
    }
    // The sprite's scale comes from the ribbon's widest possible part, measured on the screen,
    // against the sprite's height.
    const float widest = std::max(StartWidth, EndWidth) * worldToScreen.Stretch().y;
    painter.DrawMesh(Sprite, Sprite ? widest / Sprite.Size().y : 1, triangles, worldToScreen, Additive);
}

} // namespace tarnhold
