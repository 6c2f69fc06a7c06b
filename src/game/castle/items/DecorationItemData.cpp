/*
 * Registers a decoration's own fields on top of the common item fields.
 */
#include "game/castle/items/DecorationItemData.h"

namespace tarnhold {

DESCRIBE(DecorationItemData) {
    schema.Base<BaseItemData>();
    FIELDS(Decoration, Tier, DecorationTemplate);
}

} // namespace tarnhold
