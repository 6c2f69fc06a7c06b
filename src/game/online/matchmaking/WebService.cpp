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

constexpr std::chrono::seconds REQUEST_TIMEOUT{5};
constexpr int StatusOk = 200;
constexpr int FirstClientError = 400;
constexpr int FirstServerError = 500;

struct Envelope {
    std::optional<CloudScriptResponse> Response{};
    /// Without a response: there was a text, but not a readable one.
    bool IsGarbled = false;
};

Envelope ReadEnvelope(const std::string& text) {
    try {
        return text.empty() ? Envelope{} : Envelope{FromJson<std::optional<CloudScriptResponse>>(text)};
    } catch (const DataError&) {
        return {.IsGarbled = true};
    }
}

void HandleBackendResponse(const platform::HttpResponse& http, const Callback& callback) {
    if (!http.Error.empty()) Log::Info("{}", http.Error);
    const auto [response, isGarbled] = ReadEnvelope(http.Body);
    if (!response) {
        Log::Info("{} Content: {}", isGarbled ? "Unable to parse backend response" : "Backend response is null",
                  http.Body);
        return callback(false, "");
    }
    if (response->status_code >= FirstClientError)
        Log::Write(response->status_code >= FirstServerError ? LogLevel::Warning : LogLevel::Info,
                   fmt::format("Backend response HTTP {}: {}", response->status_code, response->message));
    callback(response->status_code == StatusOk, response->data);
}

void SetHeaders(platform::HttpRequest& request) {
    request.Headers = {{"X-Game-Version", platform::Device::AppVersion()},
                       {"X-Player-Identifier", PlayFabManager::Instance->PlayFabId()},
                       {"X-Authorization", platform::Platform::Get().Backend.SessionTicket()},
                       {"Accept", "application/json"},
                       {"Content-Type", "application/json"}};
}

void Send(std::string method, const std::string& url, std::optional<std::string> body, Callback callback) {
    const bool isRead = method == "GET";
    platform::HttpRequest request{
        .Method = std::move(method), .Url = url, .Timeout = REQUEST_TIMEOUT, .IsRead = isRead};
    SetHeaders(request);
    if (body) request.Body = std::move(*body);
    platform::Platform::Get().Http.Send(
        std::move(request), [callback](const platform::HttpResponse& http) { HandleBackendResponse(http, callback); });
}

void SendPOSTRequest(const std::string& url, const std::string& body, Callback callback) {
    Send("POST", url, body, std::move(callback));
}

/// An empty body is not sent.
void SendPUTRequest(const std::string& url, const std::string& body, Callback callback) {
    Send("PUT", url, body.empty() ? std::nullopt : std::optional(body), std::move(callback));
}

void SendGETRequest(const std::string& url, Callback callback) {
    Send("GET", url, std::nullopt, std::move(callback));
}

void SendDirectRequest(const std::string& url, const std::string& body, const std::string& method, Callback callback) {
    if (method == "POST") return SendPOSTRequest(url, body, std::move(callback));
    if (method == "PUT") return SendPUTRequest(url, body, std::move(callback));
    if (method == "GET") return SendGETRequest(url, std::move(callback));
    Send(method, url, std::nullopt, std::move(callback));
}

void HandleRelayResponse(const CloudScriptCall& call, const PlayFabResponse<ExecuteCloudScriptResult>& answer,
                         const Callback& callback) {
    if (!answer.Success || !answer.Data.FunctionResult.IsMap()) return callback(false, "");
    const Value* httpResponse = answer.Data.FunctionResult.Find("httpResponse");
    if (!httpResponse) {
        Log::Error("CloudScript request failed (response.Success: {}), error: {}", FlagText(answer.Success),
                   "The function gave no httpResponse");
        return callback(false, "");
    }

    const std::string text = httpResponse->ToString();
    const auto [response, isGarbled] = ReadEnvelope(text);
    if (response && response->status_code < FirstClientError) return callback(true, response->data);

    if (response)
        Log::Write(response->status_code >= FirstServerError ? LogLevel::Error : LogLevel::Info,
                   fmt::format("Backend {} {} response HTTP {}: {}", call.Method, call.Endpoint, response->status_code,
                               response->message));
    else if (isGarbled)
        Log::Info("Unable to parse backend {} {} response. Content: {}", call.Method, call.Endpoint, text);
    else
        Log::Info("Backend {} {} response is null. Content: {}", call.Method, call.Endpoint, text);
    callback(false, "");
}

void SendPlayFabRequest(const CloudScriptCall& call, Callback callback) {
    if (!PlayFabManager::Instance->IsLoggedIn()) return callback(false, "");
    PlayFabManager::Instance->ExecuteCloudScript(
        call, [call, callback](const auto& answer) { HandleRelayResponse(call, answer, callback); });
}

} // namespace

void WebService::SendRequest(const ServerConfiguration& configuration, const std::string& url, const std::string& body,
                             const std::string& method, Callback callback) {
    if (configuration.UsePlayFabBackend)
        SendPlayFabRequest({url, method, body}, std::move(callback));
    else
        SendDirectRequest(url, body, method, std::move(callback));
}

} // namespace tarnhold
