#pragma once

#include "engine/render/Affine.h"

#include <vector>

namespace tarnhold {

class Camera;
class Drawable;
class Painter;
class SceneObject;

/// What one camera sees at this moment, in the order in which it is drawn.
class DrawList final {
public:
    explicit DrawList(const Camera& camera);

    void Draw(Painter& painter, const Affine& worldToScreen) const;

private:
    struct Entry {
        Drawable* Subject;
        /// The opacity of the groups around it.
        float Opacity;
    };

    /// A sorted run of entries that stays together: one drawable, or a whole group.
    struct Run {
        int Order;
        size_t Begin, End;
    };

    void Gather(const SceneObject& object, float opacity, std::vector<Run>& runs);
    void SortTail(std::vector<Run>& runs);

    std::vector<const SceneObject*> _foreignStages;
    std::vector<Entry> _entries;
};

} // namespace tarnhold
