#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <deque>

namespace tarnhold {

/// A ribbon along the way that the object has come. It is forgotten when the component is disabled.
class TrailRenderer final : public Drawable {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    void Draw(Painter& painter, const Affine& worldToScreen) override;
    void Clear() { _marks.clear(); }

    /// Seconds until a point of the trail has faded.
    float Lifetime = 0.5f;
    /// In world units, at the object and at the far end.
    float StartWidth = 1;
    float EndWidth = 0;
    Color StartColor;
    Color EndColor = Color::White().WithAlpha(0);
    /// Stretched along the ribbon, its right edge at the object. Empty gives a flat colour.
    tarnhold::Sprite Sprite;
    bool Additive = false;
    /// While false the trail does not grow, and what there is fades.
    bool Emitting = true;

private:
    struct Mark {
        Vec2 Position;
        double Time;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    /// Oldest first.
    std::deque<Mark> _marks;
};

} // namespace tarnhold
