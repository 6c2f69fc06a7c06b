#include "platform/HttpClient.h"
#include "core/Json.h"
#include "dev/play/Link.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace tarnhold {
namespace {

using namespace platform;
using namespace std::chrono;
using namespace std::chrono_literals;

/// A server that keeps its connections and counts the changes it was asked for, behind a link that makes each
/// exchange take a quarter of a second, and opening a connection as long again.
class HttpClientOnASlowLinkTest : public testing::Test {
protected:
    HttpClientOnASlowLinkTest() {
        _server.set_keep_alive_max_count(1000);
        _server.Get("/count", [this](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(std::to_string(_count), "text/plain");
        });
        _server.Post("/bump", [this](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(std::to_string(++_count), "text/plain");
        });
        _thread = std::thread([this] { _server.listen_after_bind(); });
        _link->Set({.Delay = 250ms});
    }

    ~HttpClientOnASlowLinkTest() override {
        // The server would wait for the connections that are kept open.
        _http.reset();
        _link.reset();
        _server.stop();
        _thread.join();
    }

    void Send(const std::string& path, bool isRead, milliseconds timeout = 10s) {
        _http->Send(
            {.Method = isRead ? "GET" : "POST",
             .Url = _link->Url() + path,
             .Body = isRead ? std::nullopt : std::optional<std::string>(""),
             .Timeout = timeout,
             .IsRead = isRead},
            [this](const HttpResponse& answer) { _answers.push_back(answer.Error.empty() ? answer.Body : "!"); });
    }

    /// How long until every answer is in.
    duration<double> Settle() {
        const auto start = steady_clock::now();
        _http->WaitUntilIdle(30s);
        _http->Update();
        return steady_clock::now() - start;
    }

    Value Figures() const { return ParseJson(_link->Figures()); }

    httplib::Server _server;
    std::thread _thread;
    std::atomic<int> _count = 0;
    std::optional<Link> _link{std::in_place, fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1")),
                              1};
    std::optional<HttpClient> _http{std::in_place};
    std::vector<std::string> _answers;
};

TEST_F(HttpClientOnASlowLinkTest, ABurstOfReadsGoesSideBySideAndTheSameReadGoesOnce) {
    for (int i = 0; i < 30; ++i) Send("/count", true);
    for (int i = 0; i < 3; ++i) Send("/count?other=" + std::to_string(i), true);
    const auto time = Settle();

    EXPECT_EQ(_answers, std::vector<std::string>(33, "0"));
    EXPECT_EQ(Figures().At("requests").AsInt(), 4);
    EXPECT_EQ(Figures().At("connections").AsInt(), 4);
    // One after another they would take at least two seconds.
    EXPECT_LT(time.count(), 1.5);
}

TEST_F(HttpClientOnASlowLinkTest, ATimeOutRunsFromTheMomentItsRequestLeaves) {
    // Twelve changes in a row take three seconds, four times as long as each may take.
    for (int i = 0; i < 12; ++i) Send("/bump", false, 750ms);
    Settle();

    EXPECT_EQ(_answers.size(), 12);
    EXPECT_EQ(_answers.back(), "12");
    EXPECT_EQ(std::ranges::count(_answers, "!"), 0);
    EXPECT_EQ(Figures().At("connections").AsInt(), 1);
}

TEST_F(HttpClientOnASlowLinkTest, AReadTellsOfEveryChangeSentBeforeIt) {
    Send("/count", true);
    Send("/bump", false);
    Send("/count", true);
    Send("/bump", false);
    Send("/bump", false);
    Send("/count", true);
    Send("/count", true);
    Settle();

    EXPECT_EQ(_answers, (std::vector<std::string>{"0", "1", "1", "2", "3", "3", "3"}));
    EXPECT_EQ(Figures().At("requests").AsInt(), 6);
}

TEST_F(HttpClientOnASlowLinkTest, ALostAnswerFailsOnItsOwnTimeOutAndTheServerHasActed) {
    _link->Set({.Delay = 250ms, .Cuts = {{"/bump", 1}}});
    Send("/bump", false, 1s);
    Send("/count", true);
    const auto time = Settle();

    EXPECT_EQ(_answers, (std::vector<std::string>{"!", "1"}));
    EXPECT_GE(time.count(), 1.0);
    EXPECT_EQ(Figures().At("cut").AsInt(), 1);
}

TEST_F(HttpClientOnASlowLinkTest, ALostAnswerCostsOnlyThatAnswerAndACutCountsOnce) {
    _link->Set({.Delay = 250ms, .Cuts = {{"/bump", 1}}});
    // A change of delay neither ends the cut still to come nor adds another.
    _link->Set({.Delay = 200ms});
    Send("/bump", false, 1s);
    Settle();
    // The connection that carried the lost answer is given up with it; these go on a fresh one.
    Send("/bump", false, 1s);
    Send("/count", true);
    Settle();

    EXPECT_EQ(_answers, (std::vector<std::string>{"!", "2", "2"}));
    EXPECT_EQ(Figures().At("cut").AsInt(), 1);
    EXPECT_EQ(Figures().At("lost").AsInt(), 0);
    EXPECT_EQ(Figures().At("connections").AsInt(), 2);
}

} // namespace
} // namespace tarnhold
