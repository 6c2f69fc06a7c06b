/*
 * Reads the castle's physics settings and hands out the instance that the configuration preset
 * holds.
 */
#include "game/castle/rooms/CastlePhysics.h"

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

DESCRIBE(CastlePhysics) {
    FIELDS(Gravity, RoomFallDamageMultiplier);
}

const CastlePhysics& CastlePhysics::Reference() {
    return *ConfigurationPreset::Reference().CastlePhysics;
}

} // namespace tarnhold
