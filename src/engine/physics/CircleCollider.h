#pragma once

#include "engine/physics/Collider.h"

namespace tarnhold {

/// Grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Outline Measure(Vec2 scale) const override;

    float _radius = 0.5f;
};

} // namespace tarnhold
