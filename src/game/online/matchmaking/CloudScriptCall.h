#pragma once

#include "core/Value.h"

namespace tarnhold {

/// A request to the game's web service, as the backend relays it.
struct CloudScriptCall {
    Value ToCloudScriptRequest() const;

    /// The bare path.
    std::string Endpoint;
    std::string Method;
    std::string Body;
};

} // namespace tarnhold
