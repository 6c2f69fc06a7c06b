#pragma once

#include "engine/Scene.h"
#include "engine/render/Drawable.h"

#include <deque>

namespace tarnhold {

/// Thin lines in the world that fade away, with which a computer player shows developers what it has in mind.
class DebugLines final : public Drawable {
public:
    static void Describe(Schema<DebugLines>& schema);

    void Add(Vec2 from, Vec2 to, Color color);
    void Draw(Painter& painter, const Affine& worldToScreen) override;

private:
    struct Line {
        Vec2 From;
        Vec2 To;
        Color Tint;
        double Time;
    };

    /// Oldest first.
    std::deque<Line> _lines;
};

} // namespace tarnhold
