/*
 * Pairs the save manager's current inventory data with its save key in a static SaveSection.
 */
#include "game/castle/inventory/InventoryData.h"
#include "game/framework/save/SaveSection.h"

namespace tarnhold {

namespace {

const SaveSection<&SaveLoadManager::CurrentInventoryData> InventorySection{SaveLoadManager::INVENTORY_SAVE_KEY};

} // namespace

} // namespace tarnhold
