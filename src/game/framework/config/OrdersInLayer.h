#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// Drawing orders that code works from.
class OrdersInLayer final : public Asset {
public:
    static void Describe(Schema<OrdersInLayer>& schema);

    int CastleRoomOIL = 10;
};

} // namespace tarnhold
