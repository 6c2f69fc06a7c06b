/*
 * Names the resource type and both flight points to the schema.
 */
#include "game/framework/displays/ResourceAnimatorMap.h"

namespace tarnhold {

DESCRIBE(ResourceAnimatorMap) {
    FIELDS(ResourceType, StartPoint, EndPoint);
}

} // namespace tarnhold
