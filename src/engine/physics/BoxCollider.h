/*
 * A collider in the shape of a box; code resizes it through `SetSize`, which also invalidates it.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace tarnhold {

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Outline Measure(Vec2 scale) const override;

    Vec2 _size{1};
};

} // namespace tarnhold
