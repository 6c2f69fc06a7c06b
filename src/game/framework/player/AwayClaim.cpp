/*
 * Registers the claim's id, wins and multiplier with its schema.
 */
#include "game/framework/player/AwayClaim.h"

namespace tarnhold {

DESCRIBE(AwayClaim) {
    FIELDS(Id, Wins, Multiplier);
}

} // namespace tarnhold
