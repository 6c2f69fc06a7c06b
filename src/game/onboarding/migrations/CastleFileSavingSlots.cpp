/*
 * Registers the castle file names as a field of their asset.
 */
#include "game/onboarding/migrations/CastleFileSavingSlots.h"

namespace tarnhold {

DESCRIBE(CastleFileSavingSlots) {
    FIELDS(CastleBlueprints);
}

} // namespace tarnhold
