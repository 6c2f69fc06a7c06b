/*
 * Registers the splash object and the operation that switches it on.
 */
#include "game/battle/scenery/RightIslandAnimationEvents.h"

namespace tarnhold {

DESCRIBE(RightIslandAnimationEvents) {
    FIELDS(_islandCollisionSplashEffect);
    OPERATIONS(IslandCollision);
}

} // namespace tarnhold
