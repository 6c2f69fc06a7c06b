#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// How rooms fall, and what falling costs them.
class CastlePhysics final : public Asset {
public:
    static void Describe(Schema<CastlePhysics>& schema);
    static const CastlePhysics& Reference();

    /// The gravity scale of rooms and loose bricks.
    float Gravity = 1;
    /// Scales the damage that moving rooms take and deal.
    float RoomFallDamageMultiplier = 1;
};

} // namespace tarnhold
