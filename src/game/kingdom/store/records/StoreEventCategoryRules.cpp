/*
 * Registers the fields of one store section's event rules with the schema.
 */
#include "game/kingdom/store/records/StoreEventCategoryRules.h"

namespace tarnhold {

DESCRIBE(StoreEventCategoryRules) {
    FIELDS(StoreEventCategoryID, Active, HideIfOwnedAnyItemIDs, ShowIfOwnedAnyItemIDs);
}

} // namespace tarnhold
