/*
 * Lets data set the castle room's drawing order, 10 by default.
 */
#include "game/framework/config/OrdersInLayer.h"

namespace tarnhold {

DESCRIBE(OrdersInLayer) {
    FIELDS(CastleRoomOIL);
}

} // namespace tarnhold
