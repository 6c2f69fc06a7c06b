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
    /// Counted from `Send`, in real time.
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
};

struct HttpResponse {
    /// 0 when no answer arrived.
    int Status = 0;
    std::string Body;
    /// Says what went wrong after a network error or a status of 400 and above; empty otherwise.
    std::string Error;
};

/// Requests that never block a frame. They leave one at a time, in the order they were sent, so the server sees the
/// player's changes in the order the player made them. Certificates are verified; plain HTTP goes to loopback only.
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// `onAnswer` runs exactly once, from a later `Update`.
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
