#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// How the game's web service is reached.
class ServerConfiguration final : public Asset {
public:
    static void Describe(Schema<ServerConfiguration>& schema);
    static const ServerConfiguration& Reference();

    /// What goes before an endpoint's path: nothing when relayed.
    std::string ApiURL() const;

    std::string CastleSaveURL() const { return ApiURL() + "/castle"; }
    std::string CastleOpponentsURL() const { return ApiURL() + "/castle/opponents"; }
    std::string GetAFKRewardsURL() const { return ApiURL() + "/match/rewards"; }
    std::string ClaimAFKRewardsURL() const { return ApiURL() + "/match/rewards/claim"; }
    std::string ReportMatchResultURL() const { return ApiURL() + "/match/results"; }
    std::string PlayerTimersURL() const { return ApiURL() + "/player/timers"; }
    std::string PlayerURL() const { return ApiURL() + "/player"; }

    /// Relays every request through the backend.
    bool UsePlayFabBackend = true;
    /// For direct requests, without a trailing slash. Empty means the backend's own server.
    std::string BaseAddress;
};

} // namespace tarnhold
