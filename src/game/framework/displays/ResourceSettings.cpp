/*
 * Names the fields to the schema; the lookups are answered elsewhere.
 */
#include "game/framework/displays/ResourceSettings.h"

namespace tarnhold {

DESCRIBE(ResourceSettings) {
    FIELDS(ResourceName, ResourceType, ResourceIcon);
}

} // namespace tarnhold
