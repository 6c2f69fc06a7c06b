#pragma once

#include "core/Value.h"

#include <map>

namespace tarnhold {

/// Speaks to a server over HTTP as one player, without any of the game's own client code.
class ServerClient final {
public:
    struct Answer {
        int Status = 0;
        Value Body;

        const Value& Data() const { return Body.At("data"); }
        int ErrorCode() const { return Body.At("errorCode").AsInt(); }
    };

    explicit ServerClient(std::string url) : Url(std::move(url)) {}

    Answer Send(const std::string& method, const std::string& path, const std::string& body,
                const std::map<std::string, std::string>& headers) const;

    /// A backend operation, with the ticket. A successful login replaces the ticket and the identifier.
    Answer Call(const std::string& operation, const std::string& json = "{}");
    Answer LogIn(const std::string& deviceId);

    /// The web service, either way. The body is the record inside the envelope, or null.
    Answer Direct(const std::string& method, const std::string& path, const std::string& json = "") const;
    Answer Relayed(const std::string& method, const std::string& path, const std::string& json = "");

    int Gems();
    Answer AddGems(int amount);

    /// The body of an upload of a castle in data/castles/.
    static std::string CastleUpload(const std::string& castleName, const std::string& rulerName = "Ada");

    std::string Url;
    std::string Ticket;
    std::string Identifier;
};

} // namespace tarnhold
