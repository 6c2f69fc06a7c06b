/*
 * Puts the full-power pull distance into the schema of its asset.
 */
#include "game/battle/drivers/InputValues.h"



namespace tarnhold {

DESCRIBE(InputValues) {
    FIELDS(MaxDragDistance);
}

} // namespace tarnhold
