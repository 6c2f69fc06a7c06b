#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/scenery/ThemedBattleEnvironmentData.h"
#include "game/battle/scenery/ThemedIslandData.h"
#include "game/framework/config/ConfigurationPresetField.h"

namespace tarnhold {

namespace {

// The battle's own tuning, which the root of all tuning holds.
PRESET_FIELDS(BotProfileAssets, ThemedIslandData, ThemedBattleEnvironmentData, CommonAIConfiguration);

} // namespace

} // namespace tarnhold
