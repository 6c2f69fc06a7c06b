#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

class NameGenerator;

NAMED_ENUM(PlayFabEnv, Sandbox, Staging, Production);

struct PlayFabEnvironment {
    static void Describe(Schema<PlayFabEnvironment>& schema);

    PlayFabEnv Environment = PlayFabEnv::Sandbox;
    std::string TitleId;
    /// Stands in for an environment that has no entry.
    bool IsDefault = false;
};

/// How the game logs in to its backend.
class PlayFabConfiguration final : public Asset {
public:
    static void Describe(Schema<PlayFabConfiguration>& schema);
    static const PlayFabConfiguration& Reference();

    /// That environment's entry, or else the default one; null, with an error in the log, when there is neither.
    const PlayFabEnvironment* GetEnvironment(PlayFabEnv environment) const;

    PlayFabEnv Environment = PlayFabEnv::Sandbox;
    std::vector<PlayFabEnvironment> Environments;
    bool LoginOnAwake = true;
    /// Seconds before a failed login or start-up fetch is tried again. There is no limit to the attempts.
    float ConnectInterval = 5;
    /// Copied into the client's retry counter at each start.
    int ConnectRetries = 5;
    const tarnhold::NameGenerator* NameGenerator = nullptr;
};

} // namespace tarnhold
