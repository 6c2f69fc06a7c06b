/*
 * Registers both timer types with their schemas: the single timer and the set of them.
 */
#include "game/framework/player/PlayerTimersDTO.h"

#include "core/Schema.h"
#include "game/framework/player/PlayerManager.h"

namespace tarnhold {

DESCRIBE(ServerTimerDTO) {
    FIELDS(Key, Value);
}

DESCRIBE(PlayerTimersDTO) {
    FIELDS(ServerTime, Timers);
}

} // namespace tarnhold
