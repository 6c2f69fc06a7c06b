/*
 * Describes the sprite list through its base's schema, adding no fields.
 */
#include "game/framework/core/SpriteList.h"

namespace tarnhold {

DESCRIBE(SpriteList) {
    schema.Base<RandomObjectList>();
}

} // namespace tarnhold
