/*
 * Describes the login settings for the engine's assets and picks the environment whose title the
 * game logs in to, first by exact match and then by the default flag.
 */
#include "game/online/backend/PlayFabConfiguration.h"

#include "engine/Scene.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/online/matchmaking/NameGenerator.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(PlayFabEnvironment) {
    FIELDS(Environment, TitleId, IsDefault);
}

DESCRIBE(PlayFabConfiguration) {
    FIELDS(Environment, Environments, LoginOnAwake, ConnectInterval, ConnectRetries, NameGenerator);
}

const PlayFabConfiguration& PlayFabConfiguration::Reference() {
    return *ConfigurationPreset::Reference().PlayFabConfiguration;
}

const PlayFabEnvironment* PlayFabConfiguration::GetEnvironment(PlayFabEnv environment) const {
    if (Environments.empty()) {
        Log::Error("No PlayFab environments found. Using {}", platform::Platform::Get().Backend.TitleId);
        // PlayFabManager::Initialize assigns a title only for a non-null result, so the backend
        // keeps the TitleId it has.
        return nullptr;
    }
    const auto match = std::ranges::find(Environments, environment, &PlayFabEnvironment::Environment);
    if (match != Environments.end()) return &*match;

    const auto fallback = std::ranges::find_if(Environments, &PlayFabEnvironment::IsDefault);
    if (fallback == Environments.end()) {
        Log::Error("Can't find environment {} or default environment", environment);
        return nullptr;
    }
    if (std::ranges::count_if(Environments, &PlayFabEnvironment::IsDefault) > 1)
        Log::Info("More than one default environments found. Using {}", fallback->Environment);
    // The first default in list order wins. The pointer leads into Environments, so it holds only
    // while that vector is unchanged.
    return &*fallback;
}

} // namespace tarnhold
