#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnhold::platform {

struct HttpRequest {
    std::string Method = "GET";
    std::string Url{};
    std::vector<std::pair<std::string, std::string>> Headers{};
    std::optional<std::string> Body{};
    /// Counted from the moment the request leaves, in real time; never while it waits its turn.
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
    /// A read changes nothing on the server. Reads go side by side, and one that is the same as a read already on its
    /// way shares that read's answer.
    bool IsRead = false;
};

struct HttpResponse {
    /// 0 when no answer arrived.
    int Status = 0;
    std::string Body;
    /// Says what went wrong after a network error or a status of 400 and above; empty otherwise.
    std::string Error;
};

/// Requests that never block a frame. Up to `MostAtOnce` are on their way together, over connections that are kept
/// open for the next. The server sees everything in the order that it was sent: a request that is no read waits
/// until all before it are answered, and any request waits for the changes before it, so a read always tells of the
/// player's changes so far. Certificates are verified; plain HTTP goes to loopback only.
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// As many as a phone's own network layer sends to one server at once.
    static constexpr int MostAtOnce = 4;

    HttpClient();
    ~HttpClient();

    /// `onAnswer` runs exactly once, from a later `Update`. Requests that are waiting their turn count as in flight.
    void Send(HttpRequest request, Callback onAnswer);

    /// Moves the transfers on and delivers the answers that have arrived.
    void Update();

    /// Some request has not had its answer from the network yet.
    bool IsBusy() const;

    /// Blocks until nothing is in flight or `limit` has passed. The answers wait for the next `Update`.
    void WaitUntilIdle(std::chrono::milliseconds limit);

    /// While the network is unreachable, new requests fail without leaving the machine.
    void SetReachable(bool reachable) { _reachable = reachable; }
    bool IsReachable() const { return _reachable; }

    /// True for HTTPS, and for HTTP to loopback.
    static bool IsAllowedUrl(const std::string& url);

private:
    class Queue;

    std::unique_ptr<Queue> _queue;
    bool _reachable = true;
};

} // namespace tarnhold::platform
