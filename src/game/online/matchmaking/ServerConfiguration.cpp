/*
 * Picks the prefix that the endpoint URLs share; relaying takes precedence over any address.
 */
#include "game/online/matchmaking/ServerConfiguration.h"

#include "engine/Scene.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(ServerConfiguration) {
    FIELDS(UsePlayFabBackend, BaseAddress);
}

const ServerConfiguration& ServerConfiguration::Reference() {
    return *ConfigurationPreset::Reference().ServerConfiguration;
}

std::string ServerConfiguration::ApiURL() const {
    // When relaying, CastleSaveURL is just "/castle", even if BaseAddress is set.
    if (UsePlayFabBackend) return "";
    return BaseAddress.empty() ? platform::Platform::Get().Backend.ServerUrl() : BaseAddress;
}

} // namespace tarnhold
