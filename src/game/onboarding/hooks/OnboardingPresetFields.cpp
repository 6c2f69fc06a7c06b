#include "game/framework/config/ConfigurationPresetField.h"
#include "game/onboarding/migrations/CastleFileSavingSlots.h"
#include "game/onboarding/migrations/StartingValues.h"

namespace tarnhold {

namespace {

// The starting values and slots that the save migrations use, which the root of all tuning holds.
PRESET_FIELDS(CastleFileSavingSlots, StartingValues);

} // namespace

} // namespace tarnhold
