#pragma once

#include "server/RequestBody.h"

#include <optional>

namespace tarnhold::server {

class ApiError;
class Realm;

struct GameRequest {
    std::string Method{};
    std::string Path{};
    std::string Body{};
    std::string Ticket{};
    /// Who a direct request says it is from, which the ticket must bear out. None for a relayed request.
    std::optional<std::string> ClaimedIdentifier{};
};

bool IsGameEndpoint(std::string_view method, std::string_view path);

/// Answers one request to the game's web service, in its envelope. Never throws.
Reply CallGameService(Realm& realm, const GameRequest& request);

Reply GameServiceRefusal(const ApiError& error);

} // namespace tarnhold::server
