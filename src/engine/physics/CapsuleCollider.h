#pragma once

#include "engine/physics/Collider.h"

namespace tarnhold {

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

private:
    Outline Measure(Vec2 scale) const override;

    Vec2 _size{1, 2};
};

} // namespace tarnhold
