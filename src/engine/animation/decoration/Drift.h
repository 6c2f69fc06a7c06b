#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// Lets its object glide across an area for ever: leaving on one side, it comes in again on the other.
class Drift final : public Component {
public:
    static void Describe(Schema<Drift>& schema);

    Vec2 Velocity{1, 0};
    /// In the parent's space. Along an axis on which it has no extent there is no limit.
    Rect Area;

private:
    void OnUpdate() override;
};

} // namespace tarnhold
