/*
 * Lists the two fields that identify an interior, atop the base item's.
 */
#include "game/castle/items/InteriorItemData.h"

namespace tarnhold {

DESCRIBE(InteriorItemData) {
    schema.Base<BaseItemData>();
    FIELDS(Interior, Tier);
}

} // namespace tarnhold
