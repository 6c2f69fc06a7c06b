#pragma once

#include "server/RequestBody.h"

namespace tarnhold::server {

class ApiError;
class Realm;

/// Answers one `POST /Client/<operation>`, in the backend's envelope. Never throws.
Reply CallBackend(Realm& realm, std::string_view operation, const std::string& ticket, std::string_view body);

Reply BackendRefusal(const ApiError& error);

} // namespace tarnhold::server
