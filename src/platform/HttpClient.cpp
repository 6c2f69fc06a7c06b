#include "platform/HttpClient.h"

#include "core/Log.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <deque>

namespace tarnhold::platform {
namespace {

using namespace std::chrono;

constexpr size_t LargestAnswer = 16 << 20;
constexpr int FirstErrorStatus = 400;

std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return "";
    std::string copy = text;
    curl_free(text);
    return copy;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

/// One request on its way, with everyone who waits for its answer.
struct Exchange {
    HttpRequest Request;
    std::vector<HttpClient::Callback> OnAnswer;
    HttpResponse Response{};
    /// Refused before it left: it is answered in its turn, without leaving the machine.
    bool IsRefused = false;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
};

bool IsSameRequest(const HttpRequest& a, const HttpRequest& b) {
    return a.Method == b.Method && a.Url == b.Url && a.Headers == b.Headers && a.Body == b.Body;
}

} // namespace

/// The exchanges that are waiting or being transferred, in the order they were sent, on one curl multi handle,
/// whose pool keeps their connections open for the next.
class HttpClient::Queue final {
public:
    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    ~Queue() {
        for (const auto& exchange : _exchanges) EndTransfer(*exchange);
        curl_multi_cleanup(_multi);
    }

    void Add(HttpRequest request, Callback onAnswer, std::string refusal) {
        const bool isRefused = !refusal.empty();
        // A read shares the answer of the same read on its way, unless a change was sent after that one.
        for (auto exchange = _exchanges.rbegin(); request.IsRead && !isRefused && exchange != _exchanges.rend();
             ++exchange) {
            if (!(*exchange)->Request.IsRead) break;
            if (IsSameRequest((*exchange)->Request, request) && !(*exchange)->IsRefused)
                return (*exchange)->OnAnswer.push_back(std::move(onAnswer));
        }
        _exchanges.push_back(std::make_unique<Exchange>(
            Exchange{std::move(request), {std::move(onAnswer)}, {.Error = std::move(refusal)}, isRefused}));
    }

    /// Does what can be done without waiting. A transfer that has just left may be answered within the same
    /// perform (on loopback the server often is that quick), and curl then has nothing left to wait for: its answer
    /// must be read before anyone sleeps on the multi handle, or the sleep lasts its whole limit.
    void Pump() {
        do {
            int running = 0;
            curl_multi_perform(_multi, &running);
            TakeFinished();
        } while (StartWhatMayLeave());
    }

    void SleepUntilActivity(milliseconds limit) {
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

    bool IsBusy() const { return !_exchanges.empty(); }

    std::vector<Exchange> Answered;

private:
    void TakeFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto done = std::ranges::find(_exchanges, message->easy_handle,
                                                [](const auto& exchange) { return exchange->Easy; });
            ReadOutcome(message->data.result, **done);
            EndTransfer(**done);
            Answered.push_back(std::move(**done));
            _exchanges.erase(done);
        }
    }

    /// A read leaves once no change before it is waiting or on its way; a change once nothing before it is. True
    /// when some request has left.
    bool StartWhatMayLeave() {
        auto onTheirWay = std::ranges::count_if(_exchanges, [](const auto& exchange) { return exchange->Easy; });
        bool hasLeft = false;
        bool isAfterAny = false;
        bool isAfterChange = false;
        for (auto exchange = _exchanges.begin(); exchange != _exchanges.end();) {
            Exchange& next = **exchange;
            if (!next.Easy) {
                const bool mayLeave = (onTheirWay < MostAtOnce || next.IsRefused) && !isAfterChange &&
                                      (next.Request.IsRead || !isAfterAny);
                if (!mayLeave) break;
                if (next.IsRefused) {
                    Answered.push_back(std::move(next));
                    exchange = _exchanges.erase(exchange);
                    continue;
                }
                BeginTransfer(next);
                ++onTheirWay;
                hasLeft = true;
            }
            isAfterAny = true;
            isAfterChange = isAfterChange || !next.Request.IsRead;
            ++exchange;
        }
        return hasLeft;
    }

    void BeginTransfer(Exchange& exchange) {
        const HttpRequest& request = exchange.Request;
        CURL* easy = exchange.Easy = curl_easy_init();
        exchange.Headers = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request.Headers)
            exchange.Headers = curl_slist_append(exchange.Headers, fmt::format("{}: {}", name, value).c_str());

        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.Headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange.Response.Body);
        if (request.Body) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body->c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
        }
        // A proxy from the environment would carry loopback's plain text off the machine.
        if (IsLoopback(UrlPart(request.Url, CURLUPART_HOST))) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Trusting a private server's certificate works as it does for the curl program.
        if (const char* bundle = std::getenv("CURL_CA_BUNDLE")) curl_easy_setopt(easy, CURLOPT_CAINFO, bundle);
        curl_multi_add_handle(_multi, easy);
    }

    static void ReadOutcome(CURLcode outcome, Exchange& exchange) {
        HttpResponse& response = exchange.Response;
        if (outcome != CURLE_OK) {
            response = {0, "", curl_easy_strerror(outcome)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(exchange.Easy, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        if (status >= FirstErrorStatus) response.Error = fmt::format("HTTP status {}", status);
    }

    /// The connection stays in the pool of `_multi`.
    void EndTransfer(Exchange& exchange) const {
        if (!exchange.Easy) return;
        curl_multi_remove_handle(_multi, exchange.Easy);
        curl_easy_cleanup(std::exchange(exchange.Easy, nullptr));
        curl_slist_free_all(std::exchange(exchange.Headers, nullptr));
    }

    CURLM* _multi = curl_multi_init();
    std::deque<std::unique_ptr<Exchange>> _exchanges;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _queue = std::make_unique<Queue>();
}

HttpClient::~HttpClient() {
    _queue.reset();
    curl_global_cleanup();
}

void HttpClient::Send(HttpRequest request, Callback onAnswer) {
    std::string refusal;
    if (!_reachable)
        refusal = "The network is unreachable";
    else if (!IsAllowedUrl(request.Url))
        refusal = "The address is neither HTTPS nor on this machine";
    _queue->Add(std::move(request), std::move(onAnswer), std::move(refusal));
    _queue->Pump();
}

void HttpClient::Update() {
    _queue->Pump();
    for (const Exchange& exchange : std::exchange(_queue->Answered, {}))
        for (const Callback& onAnswer : exchange.OnAnswer)
            RunGuarded("a network answer", [&] { onAnswer(exchange.Response); });
}

bool HttpClient::IsBusy() const {
    return _queue->IsBusy();
}

void HttpClient::WaitUntilIdle(milliseconds limit) {
    const auto deadline = steady_clock::now() + limit;
    for (_queue->Pump(); IsBusy(); _queue->Pump()) {
        const auto timeLeft = ceil<milliseconds>(deadline - steady_clock::now());
        if (timeLeft.count() <= 0) return;
        _queue->SleepUntilActivity(timeLeft);
    }
}

bool HttpClient::IsAllowedUrl(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(UrlPart(url, CURLUPART_HOST)));
}

} // namespace tarnhold::platform
