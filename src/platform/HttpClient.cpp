#include "platform/HttpClient.h"

#include "engine/core/Log.h"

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

struct Exchange {
    HttpRequest Request;
    HttpClient::Callback OnAnswer;
    steady_clock::time_point Deadline;
    HttpResponse Response{};
};

} // namespace

/// The exchanges on their way: the first of `Waiting` is the one being transferred.
class HttpClient::Queue final {
public:
    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    ~Queue() {
        EndTransfer();
        curl_multi_cleanup(_multi);
    }

    /// Does what can be done without waiting.
    void Pump() {
        while (!Waiting.empty()) {
            Exchange& exchange = Waiting.front();
            if (exchange.Response.Error.empty() && !Transfer(exchange)) return;
            Answered.push_back(std::move(exchange));
            Waiting.pop_front();
        }
    }

    void SleepUntilActivity(milliseconds limit) {
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

    std::deque<Exchange> Waiting;
    std::vector<Exchange> Answered;

private:
    /// True when the exchange has ended.
    bool Transfer(Exchange& exchange) {
        if (!_easy) {
            const auto timeLeft = duration_cast<milliseconds>(exchange.Deadline - steady_clock::now());
            if (timeLeft.count() <= 0) {
                exchange.Response.Error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
                return true;
            }
            BeginTransfer(exchange, timeLeft);
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        const CURLMsg* done = curl_multi_info_read(_multi, &count);
        if (!done) return false;
        ReadOutcome(done->data.result, exchange.Response);
        EndTransfer();
        return true;
    }

    void BeginTransfer(Exchange& exchange, milliseconds timeLeft) {
        const HttpRequest& request = exchange.Request;
        _easy = curl_easy_init();
        _headers = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request.Headers)
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());

        curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLeft.count()));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &exchange.Response.Body);
        if (request.Body) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.Body->c_str());
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
        }
        // A proxy from the environment would carry loopback's plain text off the machine.
        if (IsLoopback(UrlPart(request.Url, CURLUPART_HOST))) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        // Trusting a private server's certificate works as it does for the curl program.
        if (const char* bundle = std::getenv("CURL_CA_BUNDLE")) curl_easy_setopt(_easy, CURLOPT_CAINFO, bundle);
        curl_multi_add_handle(_multi, _easy);
    }

    void ReadOutcome(CURLcode outcome, HttpResponse& response) const {
        if (outcome != CURLE_OK) {
            response = {0, "", curl_easy_strerror(outcome)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        if (status >= FirstErrorStatus) response.Error = fmt::format("HTTP status {}", status);
    }

    void EndTransfer() {
        if (!_easy) return;
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
        curl_slist_free_all(std::exchange(_headers, nullptr));
    }

    CURLM* _multi = curl_multi_init();
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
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
    const auto deadline = steady_clock::now() + request.Timeout;
    Exchange exchange{std::move(request), std::move(onAnswer), deadline};
    if (!_reachable)
        exchange.Response.Error = "The network is unreachable";
    else if (!IsAllowedUrl(exchange.Request.Url))
        exchange.Response.Error = "The address is neither HTTPS nor on this machine";
    _queue->Waiting.push_back(std::move(exchange));
    _queue->Pump();
}

void HttpClient::Update() {
    _queue->Pump();
    for (const Exchange& exchange : std::exchange(_queue->Answered, {}))
        RunGuarded("a network answer", [&] { exchange.OnAnswer(exchange.Response); });
}

bool HttpClient::IsBusy() const {
    return !_queue->Waiting.empty();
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
