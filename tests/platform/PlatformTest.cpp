/*
 * Tests the platform layer against a local server and files on disk: identity, settings, requests,
 * sign-in, purchases and analytics. Requests run in the background and call back from Update, so
 * most tests send, settle and then look at what the callbacks gathered. Failures are staged with a
 * full disk, a network out of reach, a stopped server or damaged files, and the tests check both
 * what is reported and what is kept.
 */
#include "platform/Platform.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "support/FullDisk.h"
#include "support/ServerTest.h"

#include <httplib.h>

namespace tarnhold {
namespace {

using namespace platform;
using namespace std::chrono_literals;

class PlatformTest : public ServerTest {
protected:
    // Waits until the answers are in, then hands them to their callbacks. A request sent during
    // that Update needs another Settle.
    void Settle() {
        _platform.WaitForRequests(30s);
        _platform.Update();
    }

    // Uses the folder and the server of the base class, which are built before it and outlast it.
    Platform _platform{{_folder.Path() / "user", _server.Url(), false}};
};

TEST_F(PlatformTest, AUserFolderKeepsItsPrivateIdAndTakesOneGameAtATime) {
    const auto folder = _folder.Path() / "other";
    std::string id;
    {
        Device device(folder, false);
        id = device.Id();
        device.SetSetting("Version", "7");
        EXPECT_THROW(Device(folder, false), std::runtime_error);
    }
    // This opens only because the first device went out of scope above and let go of the folder.
    const Device device(folder, false);
    EXPECT_EQ(device.Id(), id);
    EXPECT_NE(device.Id(), _platform.Device.Id());
    EXPECT_EQ(device.GetSetting("Version"), "7");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "device-id").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
}

TEST_F(PlatformTest, ASettingThatCannotBeWrittenIsNotReportedAsKeptAndIsWrittenWithTheNext) {
    const auto folder = _folder.Path() / "other";
    {
        Device device(folder, false);
        ASSERT_TRUE(device.SetSetting("Version", "7"));
        {
            // Writes fail until the end of this block.
            const FullDisk disk;
            EXPECT_FALSE(device.DeleteSetting("Version"));
            // The setting may be gone from memory by now while the file still holds it, so a
            // second call must not report success either.
            EXPECT_FALSE(device.DeleteSetting("Version"));
        }
        EXPECT_TRUE(device.DeleteSetting("Version"));
    }
    // A new Device has only the file to read from, which shows that the deletion reached the disk.
    EXPECT_EQ(Device(folder, false).GetSetting("Version"), std::nullopt);
}

TEST_F(PlatformTest, TheIdentityOutlivesTheLossOrRuinOfItsFile) {
    const auto folder = _folder.Path() / "other";
    std::string id;
    {
        const Device device(folder, false);
        id = device.Id();
        EXPECT_EQ(device.IdentityMishap(), "") << "a new folder is no mishap";
    }
    const auto remove = [&] { std::filesystem::remove(folder / "device-id"); };
    // An id may have at most 512 characters, so these 600 are refused and the copy in
    // settings.json has to serve.
    const auto ruin = [&] { WriteFile(folder / "device-id", std::string(600, 'f')); };
    const auto ruinBoth = [&] {
        ruin();
        std::filesystem::remove(folder / "settings.json");
    };
    const struct {
        const char* Mishap;
        std::function<void()> Do;
        bool KeepsIdentity;
    } cases[] = {{"lost", remove, true}, {"over-long", ruin, true}, {"over-long, with no copy", ruinBoth, false}};
    for (const auto& [mishap, doMishap, keepsIdentity] : cases) {
        SCOPED_TRACE(mishap);
        doMishap();
        const Device device(folder, false);
        EXPECT_EQ(device.Id() == id, keepsIdentity);
        EXPECT_LE(device.Id().size(), 512u);
        // Whichever id came out is written back, so that the file and the device agree at the next
        // start.
        EXPECT_EQ(Trim(ReadFile(folder / "device-id")), device.Id());
        EXPECT_NE(device.IdentityMishap(), "") << "nothing tells of it";
        // The cases share one folder, and each compares with the identity that the one before it
        // left.
        id = device.Id();
    }
}

TEST(HttpClientTest, PlainHttpGoesToLoopbackOnly) {
    for (const char* url : {"https://example.org", "http://127.0.0.1:80/x", "http://localhost:1", "http://[::1]:1"})
        EXPECT_TRUE(HttpClient::IsAllowedUrl(url)) << url;
    // The second address merely begins like loopback, and in the third the loopback part is a user
    // name before the real host. A private network is not loopback, and an address without a
    // scheme is refused too.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                            "http://10.0.0.1", "file:///etc/passwd", "127.0.0.1", ""})
        EXPECT_FALSE(HttpClient::IsAllowedUrl(url)) << url;
}

TEST_F(PlatformTest, AnswersComeOnceInOrderAndOnlyFromUpdate) {
    std::vector<int> statuses;
    const auto send = [&](const std::string& url) {
        _platform.Http.Send({.Url = url}, [&](const HttpResponse& response) { statuses.push_back(response.Status); });
    };
    send(_server.Url() + "/player");
    send("http://example.org");
    send(_server.Url() + "/nothing");
    _platform.SetReachable(false);
    send(_server.Url() + "/player");

    _platform.WaitForRequests(30s);
    // The answers are in, but no callback has run, because Update has not been called.
    EXPECT_TRUE(statuses.empty());
    Settle();
    // A second round must bring nothing more.
    Settle();
    // In the order of sending: 401 for a request without a ticket, 0 for plain HTTP to a foreign
    // host, 404 for an unknown path and 0 with the network out of reach. The two that fail at once
    // still wait for their turn.
    EXPECT_EQ(statuses, (std::vector{401, 0, 404, 0}));
}

TEST_F(PlatformTest, RequestsToAStalledServerTimeOut) {
    httplib::Server stalled; // It listens, but never accepts.
    // The system completes connections to a listening socket by itself, so the client connects and
    // waits for an answer that does not come. It is the time limit that ends the request, not a
    // refused connection.
    const std::string url = fmt::format("http://127.0.0.1:{}", stalled.bind_to_any_port("127.0.0.1"));
    int failures = 0;
    for (int i = 0; i < 3; ++i)
        _platform.Http.Send({.Url = url, .Timeout = 300ms},
                            [&](const HttpResponse& answer) { failures += !answer.Error.empty(); });
    _platform.Update();
    EXPECT_EQ(failures, 0);
    Settle();
    EXPECT_EQ(failures, 3);
}

TEST_F(PlatformTest, ASignetCarriesOverAndAMistypedOneIsRefused) {
    // Empty until the callback has run, which tells no answer yet from a refusal.
    std::optional<bool> signedIn;
    _platform.Social.SignIn([&](bool success, const std::string&) { signedIn = success; });
    EXPECT_FALSE(signedIn);
    Settle();
    EXPECT_EQ(signedIn, false);

    _platform.Social.CreateSignet();
    const std::string phrase = _platform.Social.Phrase();
    Mailbox mailbox;
    SocialSignIn second(_folder.Path() / "second", mailbox);
    EXPECT_FALSE(second.AdoptSignet(phrase.substr(1)));
    // A final A becomes B and anything else becomes A, so the phrase differs whatever its last
    // character was.
    EXPECT_FALSE(second.AdoptSignet(phrase.substr(0, phrase.size() - 1) + (phrase.back() == 'A' ? "B" : "A")));
    // Small letters, spaces for dashes and a space in front are forgiven.
    EXPECT_TRUE(second.AdoptSignet(" " + ReplaceAll(ToLower(phrase), "-", " ")));
    // Built anew on the same folder, so the adopted signet must have been stored there.
    EXPECT_EQ(SocialSignIn(_folder.Path() / "second", mailbox).UserId(), _platform.Social.UserId());
}

TEST_F(PlatformTest, APurchaseEndsOnceWhateverHappens) {
    ServerClient observer = Player("ada");
    // The same device id as the observer's, so the observer sees the gems that these purchases
    // bring.
    _platform.Backend.Call<LoginResult>(
        "LoginWithAndroidDeviceID", Value::Map({{"AndroidDeviceId", "ada"}}), [](const auto&) {},
        [](const auto& error) { FAIL() << error.Report(); });
    Settle();
    Purchases& store = _platform.Purchases;
    _platform.SetReachable(false);
    store.Initialize({"halloween_bundle_1"}, {});
    Settle();
    _platform.SetReachable(true);
    // The products could not be loaded while out of reach. After five seconds the store asks again
    // by itself, and the two calls of Settle leave room for the request to go out and its answer
    // to come in.
    Clock::Advance(TimeSpan::FromSeconds(5));
    Settle();
    Settle();
    ASSERT_EQ(store.Products().size(), 1u);

    std::vector<PurchaseResult> results;
    std::vector<std::string> orders;
    store.OpenDialog = [](const std::string&, const std::string&) {};
    const auto buy = [&](const char* id, bool confirmed) {
        store.Buy(
            id, "", [&](const std::string& order) { orders.push_back(order); },
            [&](PurchaseResult result) { results.push_back(result); });
        store.Answer(confirmed);
        // A second answer to the same dialog must add neither a result nor an order.
        store.Answer(confirmed);
        Settle();
    };
    buy("halloween_bundle_1", false);
    buy("halloween_bundle_1", true);
    buy("unknown", true);
    // Without an answer the store cannot know whether the order was made, so it has to report
    // Unknown and not Failed.
    _server.Stop();
    buy("halloween_bundle_1", true);
    _server.Start();

    using enum PurchaseResult;
    EXPECT_EQ(results, (std::vector{Cancelled, Completed, Failed, Unknown}));
    // Only the second and the fourth purchase got as far as an order: the first was cancelled and
    // the third names no known product. The 300 gems come from the second alone.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(observer.Gems(), 300);

    // The server tells what became of each: the one it never heard of is never made. The confirmations are reads,
    // which go side by side, so their answers may come in either order.
    std::vector<std::pair<std::string, PurchaseResult>> confirmed;
    for (const std::string& order : orders)
        store.Confirm(order, [&, order](PurchaseResult result) { confirmed.emplace_back(order, result); });
    Settle();
    std::ranges::sort(confirmed);
    auto expected = std::vector{std::pair{orders[0], Completed}, {orders[1], Failed}};
    std::ranges::sort(expected);
    EXPECT_EQ(confirmed, expected);
}

TEST_F(PlatformTest, AnalyticsWaitForConsentAndStayBounded) {
    const auto folder = _platform.Device.UserFolder() / "analytics";
    _platform.Analytics.Design("Early");
    EXPECT_FALSE(std::filesystem::exists(folder));

    _platform.Analytics.Enable();
    // About two million bytes go in, and the files left behind must stay under three times
    // LargestFile however many events come.
    for (int i = 0; i < 200; ++i) _platform.Analytics.Design(std::string(10'000, 'x'));
    uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) size += file.file_size();
    EXPECT_GT(size, 0u);
    EXPECT_LT(size, 3 * EventJournal::LargestFile);
}

TEST_F(PlatformTest, AnEventThatCannotBeWrittenIsLostWholeAndSaysSo) {
    const auto file = _folder.Path() / "events.jsonl";
    const EventJournal journal(file);
    ASSERT_TRUE(journal.Append("First", Value::Map()));
    {
        // There is room for five bytes more, so the second event breaks off part-way. If that
        // piece stayed, the third would be joined to it and the line could not be parsed.
        const FullDisk disk(std::filesystem::file_size(file) + 5);
        EXPECT_FALSE(journal.Append("Second", Value::Map()));
    }
    ASSERT_TRUE(journal.Append("Third", Value::Map()));
    std::vector<std::string> kinds;
    for (const std::string& line : Split(ReadFile(file), '\n'))
        if (!line.empty()) kinds.push_back(ParseJson(line).At("Kind").AsText());
    EXPECT_EQ(kinds, (std::vector<std::string>{"First", "Third"}));
}

} // namespace

} // namespace tarnhold
