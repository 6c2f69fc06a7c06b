#pragma once

#include "platform/BackendRecords.h"

#include <functional>

namespace tarnhold::platform {

class HttpClient;

/// Calls the game backend's operations, and keeps the ticket of the last login.
class Backend final {
public:
    using ErrorCallback = std::function<void(const PlayFabError&)>;

    explicit Backend(HttpClient& http) : _http(http) {}

    /// Throws for an address that `HttpClient` would refuse.
    void SetServerUrl(std::string url);
    const std::string& ServerUrl() const { return _serverUrl; }

    bool IsLoggedIn() const { return !_ticket.empty(); }

    /// Proves who the player is: never write it to the log.
    const std::string& SessionTicket() const { return _ticket; }

    /// Exactly one of the callbacks runs, in a later frame. An answer that does not read as a `Result` is an error.
    template <class Result>
    void Call(const std::string& operation, Value request, std::function<void(const Result&)> onResult,
              ErrorCallback onError) {
        const auto read = [onResult](const Value& data) -> std::function<void()> {
            return [onResult, result = FromValue<Result>(data)] { onResult(result); };
        };
        Send(operation, std::move(request), read, std::move(onError));
    }

    /// Names the game's environment in logins.
    std::string TitleId = "tarnhold";

private:
    /// Reads an answer, or throws `DataError`, and gives the call that delivers it.
    using AnswerReader = std::function<std::function<void()>(const Value&)>;

    void Send(const std::string& operation, Value request, AnswerReader read, ErrorCallback onError);

    HttpClient& _http;
    std::string _serverUrl;
    std::string _ticket;
};

} // namespace tarnhold::platform
