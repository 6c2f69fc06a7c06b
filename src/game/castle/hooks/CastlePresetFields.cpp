#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastlePhysics.h"
#include "game/framework/config/ConfigurationPresetField.h"

namespace tarnhold {

namespace {

// The castle's own tuning, which the root of all tuning holds.
PRESET_FIELDS(CastlePhysics, ItemDataStore);

} // namespace

} // namespace tarnhold
