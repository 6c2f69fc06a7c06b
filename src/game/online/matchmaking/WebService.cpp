/*
 * Carries a request to the web service by one of two routes and reduces what comes back to an
 * outcome and a data string. SendRequestFor picks the route from the configuration: a direct HTTP
 * request, or a CloudScript call through PlayFabManager. Both routes unwrap the same JSON envelope
 * with ReadEnvelope and judge the status inside it, but each has its own idea of success.
 * SendRequest is a thin layer on top that folds the outcome into a bool. No state is kept here
 * between requests.
 */
#include "game/online/matchmaking/WebService.h"

#include "game/online/LogText.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/matchmaking/CloudScriptCall.h"
#include "game/online/matchmaking/ServerConfiguration.h"
#include "game/online/matchmaking/WebServiceRecords.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

using WebService::Callback;
using WebService::Outcome;
using WebService::OutcomeCallback;

constexpr std::chrono::seconds REQUEST_TIMEOUT{5};
constexpr int StatusOk = 200;
constexpr int FirstClientError = 400;
constexpr int FirstServerError = 500;
constexpr int Unauthorized = 401;

/// A refused login is no word on what was asked.
Outcome OutcomeOf(bool succeeded, int status) {
    if (succeeded) return Outcome::Succeeded;
    // So 404 is Refused, while 401, 503 and a status below 400 that the caller did not count as a
    // success are Unanswered.
    return status >= FirstClientError && status < FirstServerError && status != Unauthorized ? Outcome::Refused
                                                                                             : Outcome::Unanswered;
}

struct Envelope {
    std::optional<CloudScriptResponse> Response{};
    /// Without a response: there was a text, but not a readable one.
    bool IsGarbled = false;
};

// Empty text gives no response without being garbled; text that raises a DataError gives no
// response and sets IsGarbled. The callers use the difference only for their log lines.
Envelope ReadEnvelope(const std::string& text) {
    try {
        return text.empty() ? Envelope{} : Envelope{FromJson<std::optional<CloudScriptResponse>>(text)};
    } catch (const DataError&) {
        return {.IsGarbled = true};
    }
}

// The outcome rests on the status within the envelope. A transport error is only logged here, and
// the body is still read; if it is empty, the request ends as Unanswered.
void HandleBackendResponse(const platform::HttpResponse& http, const OutcomeCallback& callback) {
    if (!http.Error.empty()) Log::Info("{}", http.Error);
    const auto [response, isGarbled] = ReadEnvelope(http.Body);
    if (!response) {
        Log::Info("{} Content: {}", isGarbled ? "Unable to parse backend response" : "Backend response is null",
                  http.Body);
        return callback(Outcome::Unanswered, "");
    }
    if (response->status_code >= FirstClientError)
        Log::Write(response->status_code >= FirstServerError ? LogLevel::Warning : LogLevel::Info,
                   fmt::format("Backend response HTTP {}: {}", response->status_code, response->message));
    // Only 200 succeeds on this route: an envelope with 204 is Unanswered. The data is passed on
    // even after a failure, which the relay does not do.
    callback(OutcomeOf(response->status_code == StatusOk, response->status_code), response->data);
}

void SetHeaders(platform::HttpRequest& request) {
    // Read afresh for each request, so a session ticket that changed in between is picked up.
    // PlayFabManager must exist by then, even though the request bypasses it.
    request.Headers = {{"X-Game-Version", platform::Device::AppVersion()},
                       {"X-Player-Identifier", PlayFabManager::Instance->PlayFabId()},
                       {"X-Authorization", platform::Platform::Get().Backend.SessionTicket()},
                       {"Accept", "application/json"},
                       {"Content-Type", "application/json"}};
}

void Send(std::string method, const std::string& url, std::optional<std::string> body, OutcomeCallback callback) {
    // Must be worked out before the method is moved into the request below.
    const bool isRead = method == "GET";
    platform::HttpRequest request{
        .Method = std::move(method), .Url = url, .Timeout = REQUEST_TIMEOUT, .IsRead = isRead};
    SetHeaders(request);
    if (body) request.Body = std::move(*body);
    platform::Platform::Get().Http.Send(
        std::move(request), [callback](const platform::HttpResponse& http) { HandleBackendResponse(http, callback); });
}

void SendPOSTRequest(const std::string& url, const std::string& body, OutcomeCallback callback) {
    Send("POST", url, body, std::move(callback));
}

/// An empty body is not sent.
void SendPUTRequest(const std::string& url, const std::string& body, OutcomeCallback callback) {
    // A POST differs: its body is set on the request even when empty.
    Send("PUT", url, body.empty() ? std::nullopt : std::optional(body), std::move(callback));
}

void SendGETRequest(const std::string& url, OutcomeCallback callback) {
    Send("GET", url, std::nullopt, std::move(callback));
}

void SendDirectRequest(const std::string& url, const std::string& body, const std::string& method,
                       OutcomeCallback callback) {
    if (method == "POST") return SendPOSTRequest(url, body, std::move(callback));
    if (method == "PUT") return SendPUTRequest(url, body, std::move(callback));
    if (method == "GET") return SendGETRequest(url, std::move(callback));
    // Any other method goes out under its own name and without the body. The comparisons above are
    // case-sensitive.
    Send(method, url, std::nullopt, std::move(callback));
}

void HandleRelayResponse(const CloudScriptCall& call, const PlayFabResponse<ExecuteCloudScriptResult>& answer,
                         const OutcomeCallback& callback) {
    // The map check comes first because the lookup below needs a map. A failed call ends here as
    // Unanswered, since the function may have run all the same.
    if (!answer.Success || !answer.Data.FunctionResult.IsMap()) return callback(Outcome::Unanswered, "");
    const Value* httpResponse = answer.Data.FunctionResult.Find("httpResponse");
    if (!httpResponse) {
        Log::Error("CloudScript request failed (response.Success: {}), error: {}", FlagText(answer.Success),
                   "The function gave no httpResponse");
        return callback(Outcome::Unanswered, "");
    }

    // Turned back into text so that the envelope is parsed just as a direct response body is.
    const std::string text = httpResponse->ToString();
    const auto [response, isGarbled] = ReadEnvelope(text);
    // Wider than the direct route: an envelope with 204 succeeds here.
    if (response && response->status_code < FirstClientError) return callback(Outcome::Succeeded, response->data);

    if (response)
        Log::Write(response->status_code >= FirstServerError ? LogLevel::Error : LogLevel::Info,
                   fmt::format("Backend {} {} response HTTP {}: {}", call.Method, call.Endpoint, response->status_code,
                               response->message));
    else if (isGarbled)
        Log::Info("Unable to parse backend {} {} response. Content: {}", call.Method, call.Endpoint, text);
    else
        Log::Info("Backend {} {} response is null. Content: {}", call.Method, call.Endpoint, text);
    // Successes have returned already, so 409 gives Refused, and 401 or 503 gives Unanswered. The
    // data is withheld; the message only reaches the log.
    callback(response ? OutcomeOf(false, response->status_code) : Outcome::Unanswered, "");
}

void SendPlayFabRequest(const CloudScriptCall& call, OutcomeCallback callback) {
    // The callback runs before this function returns, so a caller must have its own state in order
    // before it sends.
    if (!PlayFabManager::Instance->IsLoggedIn()) return callback(Outcome::Unanswered, "");
    // The lambda holds its own copy of the call, because the answer may come after the caller's is
    // gone; the log lines name its method and endpoint.
    PlayFabManager::Instance->ExecuteCloudScript(
        call, [call, callback](const auto& answer) { HandleRelayResponse(call, answer, callback); });
}

} // namespace

void WebService::SendRequest(const ServerConfiguration& configuration, const std::string& url, const std::string& body,
                             const std::string& method, Callback callback) {
    // Refused and Unanswered both become false here. A caller that decides whether to repeat a
    // request needs SendRequestFor.
    SendRequestFor(configuration, url, body, method, [callback](Outcome outcome, const std::string& data) {
        callback(outcome == Outcome::Succeeded, data);
    });
}

void WebService::SendRequestFor(const ServerConfiguration& configuration, const std::string& url,
                                const std::string& body, const std::string& method, OutcomeCallback callback) {
    // For a relay the url is a bare path, as ApiURL is empty then, and it becomes the call's
    // endpoint. The configuration is read only before returning, so it need not outlive the
    // request.
    if (configuration.UsePlayFabBackend)
        SendPlayFabRequest({url, method, body}, std::move(callback));
    else
        SendDirectRequest(url, body, method, std::move(callback));
}

} // namespace tarnhold
