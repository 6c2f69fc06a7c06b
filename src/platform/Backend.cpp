/*
 * Posts operations to the backend as JSON and turns each response into one call of either the
 * reader's delivery or the error callback. A login adds the title id and, when it succeeds, leaves
 * its ticket here; later operations send that ticket in a header. Failures fall into three groups:
 * no response, an error described by the backend, and a body that does not read.
 */
#include "platform/Backend.h"

#include "core/Json.h"
#include "platform/HttpClient.h"

namespace tarnhold::platform {
namespace {

/// Only a well-formed account counts: the refusal stands without it.
std::optional<ClaimingAccount> ReadClaimingAccount(const Value& body) {
    const Value& account = body.Get("claimedBy");
    const Value& name = account.Get("DisplayName");
    const Value& level = account.Get("Level");
    if (!name.IsText() || name.AsText().empty()) return std::nullopt;
    // The level is forced into the range of an `int`: 3000000000 becomes 2147483647, -4 becomes 0,
    // and a level that is no integer counts as 0.
    return ClaimingAccount{.DisplayName = name.AsText(),
                           .Level = level.IsInteger() ? static_cast<int>(std::clamp<int64_t>(
                                                            level.AsInt64(), 0, std::numeric_limits<int>::max()))
                                                      : 0};
}

PlayFabError ReadError(const std::string& path, const Value& body) {
    // A `DataError` from any of these reads lands in the `catch` of `Send`, which then reports
    // `JsonParseError` instead.
    return {.Code = static_cast<PlayFabErrorCode>(body.At("errorCode").AsInt()),
            .ApiEndpoint = path,
            .ErrorMessage = body.At("errorMessage").AsText(),
            .HttpCode = body.At("code").AsInt(),
            .HttpStatus = body.At("status").AsText(),
            .Name = body.At("error").AsText(),
            .ClaimedBy = ReadClaimingAccount(body)};
}

/// A ticket goes into a header, which a control character would break open.
const std::string& CheckTicket(const Value& ticket) {
    // The range also leaves out the space and anything beyond ASCII.
    const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
    if (!std::ranges::all_of(ticket.AsText(), isPrintable)) ticket.Fail("the ticket is malformed");
    return ticket.AsText();
}

/// The operations that only read, and cloud-script calls that only read from the web service.
bool IsRead(const std::string& operation, const Value& request) {
    if (operation.starts_with("Get")) return true;
    const Value* call = request.Find("FunctionParameter");
    return operation == "ExecuteCloudScript" && call && call->Get("Method") == Value("GET");
}

} // namespace

void Backend::SetServerUrl(std::string url) {
    // Checked before anything is stored, so a refused address leaves the previous one in use.
    if (!HttpClient::IsAllowedUrl(url))
        throw std::invalid_argument("The server's address must start with https://, or with http:// when the server "
                                    "is on this machine: " +
                                    url);
    while (url.ends_with('/')) url.pop_back();
    // Paths begin with a slash, so the trailing ones had to go: an address ending in `/api//` is
    // kept as `/api`, and calls go to `/api/Client/...`.
    _serverUrl = std::move(url);
}

void Backend::Send(const std::string& operation, Value request, AnswerReader read, ErrorCallback onError) {
    const bool isLogin = operation.starts_with("LoginWith");
    const std::string path = "/Client/" + operation;
    if (isLogin) request["TitleId"] = TitleId;

    HttpRequest http{.Method = "POST",
                     .Url = _serverUrl + path,
                     .Headers = {{"Content-Type", "application/json"}},
                     .Body = WriteJson(request),
                     .IsRead = IsRead(operation, request)};
    // A login asks for a new ticket, so it goes without the old one.
    if (!isLogin && IsLoggedIn()) http.Headers.emplace_back("X-Authorization", _ticket);

    // Path and callbacks are captured by copy, because the response comes after `Send` has
    // returned.
    _http.Send(std::move(http), [=, this](const HttpResponse& response) {
        // Status 0 means that no response came, so there is no body to parse.
        if (response.Status == 0) return onError({PlayFabErrorCode::ConnectionError, path, response.Error});

        // The caller's own callback runs outside the `try`, so that its faults are not taken for a bad answer.
        std::function<void()> deliver;
        try {
            const Value body = ParseJson(response.Body);
            if (response.Error.empty()) {
                // The reader converts the data here, where a `DataError` is caught, and only
                // returns the call that delivers it.
                deliver = read(body.At("data"));
                // Stored before delivery, so the login's callback can already call operations that
                // need the ticket. If the check fails, the old ticket stays and the caller gets an
                // error instead of the result.
                if (isLogin) _ticket = CheckTicket(body.At("data").At("SessionTicket"));
            } else {
                deliver = std::bind_front(onError, ReadError(path, body));
            }
        } catch (const DataError& error) {
            // When the request itself failed, its own error says more than the complaint about an
            // unreadable body, such as a gateway's HTML page.
            const std::string message = response.Error.empty() ? error.what() : response.Error;
            deliver = std::bind_front(onError,
                                      PlayFabError{PlayFabErrorCode::JsonParseError, path, message, response.Status});
        }
        deliver();
    });
}

} // namespace tarnhold::platform
