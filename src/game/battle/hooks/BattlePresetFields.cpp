#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/scenery/ThemedBattleEnvironmentData.h"
#include "game/battle/scenery/ThemedIslandData.h"
#include "game/framework/config/ConfigurationPresetField.h"

namespace tarnhold {

namespace {

// The battle's own tuning, which the root of all tuning holds.
const ConfigurationPresetField<&ConfigurationPreset::BotProfileAssets> BotProfileAssetsField{"BotProfileAssets"};
const ConfigurationPresetField<&ConfigurationPreset::ThemedIslandData> ThemedIslandDataField{"ThemedIslandData"};
const ConfigurationPresetField<&ConfigurationPreset::ThemedBattleEnvironmentData> ThemedBattleEnvironmentDataField{
    "ThemedBattleEnvironmentData"};
const ConfigurationPresetField<&ConfigurationPreset::CommonAIConfiguration> CommonAIConfigurationField{
    "CommonAIConfiguration"};

} // namespace

} // namespace tarnhold
