/*
 * Names the asset's text key, icon and type to the schema.
 */
#include "game/framework/displays/ResourceData.h"

namespace tarnhold {

DESCRIBE(ResourceData) {
    FIELDS(NameKey, Icon, Type);
}

} // namespace tarnhold
