#include "game/framework/config/ConfigurationPresetField.h"
#include "game/online/backend/PlayFabConfiguration.h"
#include "game/online/matchmaking/ServerConfiguration.h"

namespace tarnhold {

namespace {

// The online services' own tuning, which the root of all tuning holds.
PRESET_FIELDS(ServerConfiguration, PlayFabConfiguration);

} // namespace

} // namespace tarnhold
