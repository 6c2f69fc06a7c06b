#include "game/framework/config/ConfigurationPresetField.h"
#include "game/online/backend/PlayFabConfiguration.h"
#include "game/online/matchmaking/ServerConfiguration.h"

namespace tarnhold {

namespace {

// The online services' own tuning, which the root of all tuning holds.
const ConfigurationPresetField<&ConfigurationPreset::ServerConfiguration> ServerConfigurationField{
    "ServerConfiguration"};
const ConfigurationPresetField<&ConfigurationPreset::PlayFabConfiguration> PlayFabConfigurationField{
    "PlayFabConfiguration"};

} // namespace

} // namespace tarnhold
