/*
 * Drives the server through its HTTP operations, as a game would, and checks accounts, links,
 * gems, orders, user data and events. Player logs a client in under a device id, and Call sends an
 * operation with a JSON body, whose answer is judged by status, error code or data. Administer
 * reaches the realm inside the server for what the operations do not show, such as row counts and
 * stored times. The last two tests run servers of their own on a database file, one after a kill
 * and one on a table of an older form.
 */
#include "core/Files.h"
#include "core/Signature.h"
#include "core/Strings.h"
#include "support/ServerTest.h"

#include <csignal>
#include <future>
#include <sys/wait.h>

namespace tarnhold {
namespace {

using BackendApi = ServerTest;

// The code has three parts joined by dots: the public key, the nonce and the nonce signed with the
// phrase. The signature can be checked with the key that comes along, and the nonce tells one code
// from the next. Tests therefore use a new nonce wherever a code should be accepted.
std::string SocialRequest(const std::string& phrase, const std::string& nonce, bool force = false) {
    const std::string code = Signature::PublicKeyOf(phrase) + "." + nonce + "." + Signature::Sign(phrase, nonce);
    return WriteJson(Value::Map({{"ServerAuthCode", code}, {"ForceLink", force}}));
}

TEST_F(BackendApi, ADeviceKeepsItsAccountAndItsSecretsStayOutOfTheDatabase) {
    ServerClient ada = Player("device-of-ada");
    EXPECT_EQ(Player("device-of-ada").Identifier, ada.Identifier);
    EXPECT_NE(Player("device-of-bo").Identifier, ada.Identifier);
    // The kinds of device id are kept apart: the same text sent as an iOS id does not lead to this
    // account.
    EXPECT_EQ(ada.Call("LoginWithIOSDeviceID", R"({"DeviceId": "device-of-ada"})").ErrorCode(), 1001);

    // The quotes and the statement must come back as plain text with the digits 0001 added, and
    // the table must still be there for the calls that follow.
    const std::string name = "Zoë'); DROP TABLE players;--";
    const auto renamed = ada.Call("UpdateUserTitleDisplayName", WriteJson(Value::Map({{"DisplayName", name}})));
    EXPECT_EQ(renamed.Data().At("DisplayName"), Value(name + "0001"));
    // Earlier clients let these be typed; in a sentence they break the line, show as boxes or turn the rest around.
    const auto separated =
        ada.Call("UpdateUserTitleDisplayName", R"({"DisplayName": "A\u2028d\u0085a\u007f\u2029\u202e\u2066"})");
    EXPECT_EQ(separated.Data().At("DisplayName"), Value("Ada0001"));

    // The write-ahead log is read too, since a recent change may not have reached the main file
    // yet.
    const std::string stored = ReadFile(_folder.Path() / "server.db") + ReadFile(_folder.Path() / "server.db-wal");
    // Finding the identifier shows that the account is in the text that was read. Without this,
    // the two searches below would also pass on an empty file.
    EXPECT_NE(stored.find(ada.Identifier), std::string::npos);
    EXPECT_EQ(stored.find("device-of-ada"), std::string::npos);
    EXPECT_EQ(stored.find(ada.Ticket), std::string::npos);
}

TEST_F(BackendApi, UnknownAndExpiredTicketsAreRefused) {
    ServerClient ada = Player("ada");
    ServerClient stranger(_server.Url());
    // The identifier names the account but must not open it in place of a ticket.
    stranger.Ticket = ada.Identifier;
    EXPECT_EQ(stranger.Call("GetUserData").ErrorCode(), 1153);

    // Exactly the lifetime is enough: a ticket of that age is already refused.
    Clock::Advance(server::Accounts::TicketLifetime);
    EXPECT_EQ(ada.Call("GetUserData").ErrorCode(), 1153);
}

TEST_F(BackendApi, ALinkIsTakenFromAnotherAccountOnlyByForce) {
    struct Case {
        std::string Kind;
        std::string Field;
        int ClaimedCode;
    };
    for (const auto& [kind, field, claimedCode] : {Case{"AndroidDeviceID", "AndroidDeviceId", 1118},
                                                   {"IOSDeviceID", "DeviceId", 1118},
                                                   {"CustomID", "CustomId", 1184}}) {
        const auto request = [&](bool force) {
            return WriteJson(Value::Map({{field, "shared"}, {"ForceLink", force}}));
        };
        // Both log in anew for each kind, because the login further down turns this client into
        // one of bo's account.
        ServerClient ada = Player("ada");
        ServerClient bo = Player("bo");
        EXPECT_EQ(ada.Call("Link" + kind, request(false)).Status, 200) << kind;
        EXPECT_EQ(bo.Call("Link" + kind, request(false)).ErrorCode(), claimedCode) << kind;
        EXPECT_EQ(bo.Call("Link" + kind, request(true)).Status, 200) << kind;
        ada.Call("LoginWith" + kind, request(false));
        // A client takes on the identifier of the account it logs in to, so equality shows that
        // the forced link moved the id from ada to bo.
        EXPECT_EQ(ada.Identifier, bo.Identifier) << kind;
    }
    // She already holds this id from logging in with it, and linking it again is an error of its
    // own, not a success.
    EXPECT_EQ(Player("ada").Call("LinkAndroidDeviceID", R"({"AndroidDeviceId": "ada"})").ErrorCode(), 1119);
}

TEST_F(BackendApi, ASocialCodeServesOnceAndCannotBeForged) {
    ServerClient ada = Player("ada");
    ServerClient bo = Player("bo");
    EXPECT_EQ(ada.Call("LinkGoogleAccount", SocialRequest("phrase", "1")).Status, 200);
    // The code itself is good, but the sign-in already belongs to ada. Its nonce is used up by
    // this all the same, as the second request below shows.
    EXPECT_EQ(bo.Call("LinkGoogleAccount", SocialRequest("phrase", "2")).ErrorCode(), 1012);

    const std::string key = Signature::PublicKeyOf("phrase");
    // Two codes sent again, the second of them refused the first time; a used code with its key in
    // capitals, which must not pass for a new one; and a code signed with another phrase under
    // ada's key.
    for (const std::string& request : {SocialRequest("phrase", "1"), SocialRequest("phrase", "2"),
                                       ReplaceAll(SocialRequest("phrase", "1"), key, ToUpper(key)),
                                       ReplaceAll(SocialRequest("guess", "3"), Signature::PublicKeyOf("guess"), key)})
        EXPECT_EQ(bo.Call("LoginWithGoogleAccount", request).Status, 401) << request;

    // A new nonce with the right phrase is accepted and leads to the account that holds the link.
    bo.Call("LoginWithGoogleAccount", SocialRequest("phrase", "4"));
    EXPECT_EQ(bo.Identifier, ada.Identifier);
}

TEST_F(BackendApi, ARefusedSignInLinkNamesTheKingdomThatHoldsItAndNothingMore) {
    ServerClient ada = Player("ada");
    ada.Call("UpdateUserTitleDisplayName", R"({"DisplayName": "Ada"})");
    // The save is JSON within JSON: SaveData is a text, and its PLAYER entry is again a text. The
    // level of 12 has to be read through both layers, and the gold beside it must not come out
    // with it.
    const std::string save = WriteJson(Value::Map({{"PLAYER", R"({"PlayerLevel":12,"Gold":999})"}}));
    ada.Call("UpdateUserData", WriteJson(Value::Map({{"Data", Value::Map({{"SaveData", save}})}})));
    ada.Call("LinkGoogleAccount", SocialRequest("phrase", "1"));
    ServerClient bo = Player("bo");

    const auto refused = bo.Call("LinkGoogleAccount", SocialRequest("phrase", "2"));
    EXPECT_EQ(refused.ErrorCode(), 1012);
    EXPECT_EQ(refused.Body.At("claimedBy"), Value::Map({{"DisplayName", "Ada0001"}, {"Level", 12}}));
    // The whole answer is searched as text, so a secret would be found in whichever field it
    // stood.
    const std::string answer = WriteJson(refused.Body);
    for (const std::string& secret : {ada.Identifier, ada.Ticket, Signature::PublicKeyOf("phrase"), std::string("999")})
        EXPECT_EQ(answer.find(secret), std::string::npos) << secret;

    // A device's id proves nothing of its owner, and a kingdom without a readable save has no level to tell.
    EXPECT_EQ(bo.Call("LinkAndroidDeviceID", R"({"AndroidDeviceId": "ada"})").Body.Find("claimedBy"), nullptr);
    ada.Call("UpdateUserData", R"({"Data": {"SaveData": "damaged"}})");
    EXPECT_EQ(bo.Call("LinkGoogleAccount", SocialRequest("phrase", "3")).Body.At("claimedBy"),
              Value::Map({{"DisplayName", "Ada0001"}}));
}

TEST_F(BackendApi, GemsAndTheirItemChangeTogether) {
    ServerClient ada = Player("ada");
    EXPECT_EQ(ada.Gems(), 0);
    const std::string purchase =
        R"({"VirtualCurrency": "HC", "Amount": 30, "CustomTags": {"PurchasedItemID": "island_winter_theme"}})";
    // One gem short of the price, so neither the balance nor the inventory may change.
    ada.AddGems(29);
    EXPECT_EQ(ada.Call("SubtractUserVirtualCurrency", purchase).ErrorCode(), 1059);
    EXPECT_EQ(ada.Call("GetUserInventory").Data().At("Inventory"), Value::List());

    ada.AddGems(6);
    // The refused purchase left the 29 gems alone: 29 + 6 - 30 = 5.
    EXPECT_EQ(ada.Call("SubtractUserVirtualCurrency", purchase).Data().At("Balance"), Value(5));
    EXPECT_EQ(WriteJson(ada.Call("GetUserInventory").Data().At("Inventory")), R"([{"ItemId":"island_winter_theme"}])");
}

TEST_F(BackendApi, ARefundTakesBackASpendAndWhatItBoughtOnceOrStopsOneStillToCome) {
    ServerClient ada = Player("ada");
    ada.AddGems(100);
    // The ChangeId names the spend, so that a later refund can point to it.
    const auto spend = [&](const char* changeId, const char* itemId) {
        return ada.Call("SubtractUserVirtualCurrency",
                        fmt::format(R"({{"VirtualCurrency": "HC", "Amount": 30, "ChangeId": "{}",
                                        "CustomTags": {{"PurchasedItemID": "{}"}}}})",
                                    changeId, itemId));
    };
    const auto refund = [&](const char* changeId) {
        return ada.Call("RefundUserVirtualCurrency",
                        fmt::format(R"({{"VirtualCurrency": "HC", "ChangeId": "{}"}})", changeId));
    };
    const auto inventory = [&] { return WriteJson(ada.Call("GetUserInventory").Data().At("Inventory")); };

    spend("theme", "island_winter_theme");
    spend("plain", "");
    // Two spends of 30 out of 100.
    EXPECT_EQ(ada.Gems(), 40);
    refund("theme");
    // Refunding the same spend again pays nothing: 40 + 30 + 30 makes 100, where a repeat that
    // counted would give 130.
    refund("theme");
    refund("plain");
    EXPECT_EQ(ada.Gems(), 100);
    EXPECT_EQ(inventory(), "[]");

    // This refund arrives before its spend and is remembered. The spend then takes no gems and
    // grants no item, yet it is answered with the unchanged balance and not with an error.
    refund("late");
    EXPECT_EQ(spend("late", "island_winter_theme").Data().At("Balance"), Value(100));
    EXPECT_EQ(inventory(), "[]");

    // An item that two spends paid for stays until both are refunded, in either order.
    const struct {
        const char* Earlier;
        const char* Later;
        bool RefundsEarlierFirst;
    } cases[] = {{"first", "second", true}, {"third", "fourth", false}};
    // Each round uses ids of its own, since a refunded id is spent for good. Two spends leave 40
    // gems, the first refund makes 70 with the item kept, and the second makes 100 and takes the
    // item.
    for (const auto& [earlier, later, refundsEarlierFirst] : cases) {
        spend(earlier, "island_winter_theme");
        spend(later, "island_winter_theme");
        const auto [once, twice] = refundsEarlierFirst ? std::pair{earlier, later} : std::pair{later, earlier};
        refund(once);
        EXPECT_EQ(ada.Gems(), 70);
        EXPECT_EQ(inventory(), R"([{"ItemId":"island_winter_theme"}])");
        refund(twice);
        EXPECT_EQ(ada.Gems(), 100);
        EXPECT_EQ(inventory(), "[]");
    }
}

TEST_F(BackendApi, CouponsAndEventBundlesCreditTheirGems) {
    ServerClient ada = Player("ada");
    const std::string coupon = R"({"CouponCode": "abc-defg-hij"})";
    EXPECT_EQ(WriteJson(ada.Call("RedeemCoupon", coupon).Data()), R"({"GrantedItems":[{"ItemId":"coupon_welcome"}]})");
    EXPECT_EQ(ada.Call("RedeemCoupon", coupon).Body.At("error"), Value("CouponAlreadyRedeemed"));
    EXPECT_EQ(ada.Call("RedeemCoupon", R"({"CouponCode": "no"})").Body.At("error"), Value("CouponCodeNotFound"));
    EXPECT_EQ(ada.Gems(), 25);

    ServerClient bo = Player("bo");
    // The code is used up for each player separately, so bo can redeem it after ada.
    bo.Call("RedeemCoupon", coupon);
    bo.Call("ReportSandboxPurchase", R"({"ItemId": "halloween_bundle_1"})");
    bo.Call("ReportSandboxPurchase", R"({"ItemId": "hard_currency_pack_small_1"})");
    // 25 from the coupon and 300 from the bundle; reporting the gem pack credits nothing here.
    EXPECT_EQ(bo.Gems(), 325);
}

TEST_F(BackendApi, AnOrderIsMadeOnceAndOneAskedAfterBeforeItArrivedNever) {
    ServerClient ada = Player("ada");
    const auto report = [&](const char* order, const char* item = "halloween_bundle_1") {
        return ada.Call("ReportSandboxPurchase", fmt::format(R"({{"ItemId": "{}", "OrderId": "{}"}})", item, order));
    };
    const auto find = [&](const char* order) {
        return ada.Call("GetPurchase", fmt::format(R"({{"OrderId": "{}"}})", order));
    };

    // Sent again, as after a lost answer, the order grants its gems once.
    EXPECT_EQ(report("first").Status, 200);
    EXPECT_EQ(report("first").Status, 200);
    EXPECT_EQ(ada.Gems(), 300);
    EXPECT_EQ(WriteJson(find("first").Data()), R"({"OrderId":"first","ItemId":"halloween_bundle_1"})");
    // The same order id with another item is not a repeat of the first report, and is refused.
    EXPECT_EQ(report("first", "hard_currency_pack_small_1").Status, 400);

    // An order that had not arrived when the game asked is given up on, and refused should it come late.
    EXPECT_EQ(find("late").Body.At("error"), Value("PurchaseDoesNotExist"));
    EXPECT_EQ(report("late").Body.At("error"), Value("PurchaseDoesNotExist"));
    // The late report must not have brought the order into being after all.
    EXPECT_EQ(find("late").Body.At("error"), Value("PurchaseDoesNotExist"));
    EXPECT_EQ(ada.Gems(), 300);

    // Orders are the player's own.
    EXPECT_EQ(Player("bo").Call("GetPurchase", R"({"OrderId": "first"})").Body.At("error"),
              Value("PurchaseDoesNotExist"));
    EXPECT_EQ(find("").Status, 400);
}

TEST_F(BackendApi, OrdersGivenUpOnAreBoundedAndTheLatestStillRefused) {
    ServerClient ada = Player("ada");
    ServerClient stranger = Player("stranger");
    ada.Call("ReportSandboxPurchase", R"({"ItemId": "halloween_bundle_1", "OrderId": "made"})");
    EXPECT_EQ(ada.Call("GetPurchase", R"({"OrderId": "lost"})").Body.At("error"), Value("PurchaseDoesNotExist"));
    // Counts the rows of the whole table, whoever they belong to.
    const auto rows = [&] {
        std::int64_t count = 0;
        _server.Administer(
            [&](server::Realm& realm) { count = realm.Database.Scalar("SELECT count(*) FROM purchases"); });
        return count;
    };

    // A stranger asks after ids nobody sent; each would otherwise leave a row behind for good.
    const int asked = 3 * server::Economy::GivenUpOrdersKept;
    for (int i = 0; i < asked; ++i)
        ASSERT_EQ(stranger.Call("GetPurchase", fmt::format(R"({{"OrderId": "guess-{}"}})", i)).ErrorCode(), 1287);
    // The two extra rows are ada's, the order made and the one given up on. The limit holds for
    // each player, so the stranger's questions do not push them out.
    EXPECT_EQ(rows(), server::Economy::GivenUpOrdersKept + 2);

    // The latest of the stranger's, and the orders of others, are still refused if they come late, or kept.
    const auto report = [](ServerClient& client, const std::string& order) {
        return client.Call("ReportSandboxPurchase",
                           fmt::format(R"({{"ItemId": "halloween_bundle_1", "OrderId": "{}"}})", order));
    };
    EXPECT_EQ(report(stranger, fmt::format("guess-{}", asked - 1)).ErrorCode(), 1287);
    // The oldest one still remembered. If 10 were kept, the 30 questions would run from guess-0 to
    // guess-29, and guess-20 would be the first of the last ten.
    EXPECT_EQ(report(stranger, fmt::format("guess-{}", asked - server::Economy::GivenUpOrdersKept)).ErrorCode(), 1287);
    EXPECT_EQ(report(ada, "lost").ErrorCode(), 1287);
    EXPECT_EQ(WriteJson(ada.Call("GetPurchase", R"({"OrderId": "made"})").Data()),
              R"({"OrderId":"made","ItemId":"halloween_bundle_1"})");
    // Only the order "made" brought gems; the refused ones credited neither player.
    EXPECT_EQ(stranger.Gems() + ada.Gems(), 300);
}

TEST_F(BackendApi, BadInputIsRefusedAndChangesNothing) {
    ServerClient ada = Player("ada");
    ada.AddGems(10);
    ada.Call("UpdateUserData", R"({"Data": {"SaveData": "old"}})");

    const std::string add = "AddUserVirtualCurrency";
    // Names another player's account, whose data ada's ticket must not open.
    const std::string other = R"({"PlayFabId": ")" + Player("bo").Identifier + R"("})";
    // Left open here: the loop adds 20 keys to SaveData, which makes 21, and the list below closes
    // both braces.
    std::string manyKeys = R"({"Data": {"SaveData": "new")";
    for (int i = 0; i < 20; ++i) manyKeys += fmt::format(R"(, "{}": "")", i);
    // Some amounts are chosen for their size. With 10 gems held, 2147483647 more would overflow a
    // signed 32-bit balance, and 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to
    // 32 bits. The brackets nested 100'000 deep must be refused before they use up the stack of a
    // parser that descends into each.
    const std::pair<std::string, std::string> requests[] = {
        {add, ""},
        {add, "[]"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 1)"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 1, "X": )" + std::string(100'000, '[') +
                  std::string(100'000, ']') + "}"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 0})"},
        {add, R"({"VirtualCurrency": "HC", "Amount": -5})"},
        {add, R"({"VirtualCurrency": "HC", "Amount": "5"})"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 1.5})"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 2147483647})"},
        {add, R"({"VirtualCurrency": "HC", "Amount": 4294967297})"},
        {add, R"({"VirtualCurrency": "SC", "Amount": 1})"},
        {"SubtractUserVirtualCurrency", R"({"VirtualCurrency": "HC", "Amount": -5})"},
        {"SubtractUserVirtualCurrency",
         R"({"VirtualCurrency": "HC", "Amount": 1, "CustomTags": {"PurchasedItemID": "x"}})"},
        {"UpdateUserData", R"({"Data": {"SaveData": "new", "SaveVersion": 2}})"},
        {"UpdateUserData", manyKeys + "}}"},
        {"UpdateUserData", R"({"Data": {"SaveData": ")" + std::string(1 << 20, 'x') + R"("}})"},
        {"UpdateUserTitleDisplayName", R"({"DisplayName": "a\nb"})"},
        {"ReportSandboxPurchase", R"({"ItemId": "coupon_welcome"})"},
        {"GetUserData", other},
        {"GetPlayerTags", other},
        {"NoSuchOperation", "{}"},
    };
    for (const auto& [operation, body] : requests) {
        const ServerClient::Answer answer = ada.Call(operation, body);
        EXPECT_EQ(answer.Status / 100, 4) << operation << ' ' << body.substr(0, 90);
        // The body repeats the HTTP status as its code, also for an operation that does not exist.
        EXPECT_EQ(answer.Body.Get("code"), Value(answer.Status)) << operation << ' ' << body.substr(0, 90);
    }
    // Neither the amounts nor the saves marked "new" may have left a trace, even where only one
    // part of a request was bad.
    EXPECT_EQ(ada.Gems(), 10);
    EXPECT_EQ(WriteJson(ada.Call("GetUserData").Data()), R"({"Data":{"SaveData":{"Value":"old"}}})");
}

TEST_F(BackendApi, ConcurrentClientsLoseNoChange) {
    constexpr int Clients = 32;
    constexpr int Rounds = 10;
    std::vector<std::future<void>> clients;
    clients.reserve(Clients);
    ServerClient ada = Player("ada");
    // Each task works on its own copy of the client, but all of them share one account. Adding 5
    // comes before taking 2, so the balance cannot fall below zero in whatever order the tasks
    // run.
    for (int i = 0; i < Clients; ++i)
        clients.push_back(std::async(std::launch::async, [ada]() mutable {
            for (int round = 0; round < Rounds; ++round)
                for (const int amount : {5, -2}) EXPECT_EQ(ada.AddGems(amount).Status, 200);
        }));
    // A future from std::async waits for its task when it is destroyed, so clearing the list waits
    // for all clients.
    clients.clear();
    // 32 clients times 10 rounds times a gain of 3 makes 960; a lost update would show as a
    // different sum.
    EXPECT_EQ(ada.Gems(), Clients * Rounds * 3);
}

TEST_F(BackendApi, OnlyTheLatestEventsAreKept) {
    Player("ada");
    _server.Administer([](server::Realm& realm) {
        // The condition is <=, so this adds one event more than is kept, and the huge one makes
        // two too many.
        for (int i = 0; i <= server::Archive::EventsKept; ++i) realm.Archive.AddEvent(1, "tick", {});
        realm.Archive.AddEvent(1, "huge", std::string(100'000, 'x'));
        EXPECT_EQ(realm.Database.Scalar("SELECT count(*) FROM events"), server::Archive::EventsKept);
        // The body of 100'000 characters is not stored as it came; what is kept of it is shorter
        // than 100.
        EXPECT_LT(realm.Database.Scalar("SELECT length(body) FROM events WHERE name = 'huge'"), 100);
    });
}

TEST_F(BackendApi, AnEventKeepsItsOwnTimeWithinBounds) {
    ServerClient ada = Player("ada");
    const DateTime now = Clock::UtcNow();
    // The clock stands at midnight UTC on 15 January 2027. 20:30 at +02:00 is 18:30 UTC, five and
    // a half hours before. A time one second ahead becomes now, one too far back becomes the
    // oldest allowed, and what is no readable time becomes now as well.
    const struct {
        const char* Timestamp;
        DateTime Kept;
    } cases[] = {
        {R"("2027-01-14T20:30:00+02:00")", now - TimeSpan::FromHours(5.5)},
        {R"("2027-01-14T18:30:00Z")", now - TimeSpan::FromHours(5.5)},
        {R"("2027-01-15T00:00:01Z")", now},
        {R"("1999-01-01T00:00:00Z")", now - server::Archive::OldestEventAge},
        {R"("yesterday")", now},
        {"17", now},
        {"null", now},
    };
    for (const auto& [timestamp, kept] : cases) {
        const std::string event = fmt::format(R"({{"EventName": "e", "Timestamp": {}}})", timestamp);
        // A bad timestamp does not cost the event: it is still accepted.
        EXPECT_EQ(ada.Call("WritePlayerEvent", event).Status, 200) << timestamp;
        _server.Administer([&](server::Realm& realm) {
            // The highest id comes first, so this reads the event just written and not one from an
            // earlier case.
            EXPECT_EQ(realm.Database.Scalar("SELECT time FROM events ORDER BY id DESC"), kept.Ticks) << timestamp;
        });
    }
}

TEST(ServerProcess, WhatWasAnsweredSurvivesAKill) {
    const TemporaryFolder folder;
    const server::ServerOptions options{folder.Path() / "server.db"};
    // The fork comes before this process starts a server, because only the calling thread lives on
    // in the child.
    const pid_t child = fork();
    if (child == 0) {
        server::Server server(options);
        server.Start();
        ServerClient ada(server.Url());
        ada.LogIn("ada");
        ada.AddGems(7);
        // SIGKILL cannot be caught, so no destructor and no orderly stop runs. What remains is
        // what the server had written by the time it answered AddGems.
        raise(SIGKILL);
    }
    // The child must be gone before the same database file is opened here.
    waitpid(child, nullptr, 0);

    server::Server server(options);
    server.Start();
    ServerClient ada(server.Url());
    // The same device id has to lead to the same account, so the login must have survived as well
    // as the gems.
    ada.LogIn("ada");
    EXPECT_EQ(ada.Gems(), 7);
}

TEST(ServerProcess, ADatabaseFromBeforeEventTimesTakesThemOn) {
    // This test has no fixture to set the clock. The event below is dated one day earlier, so its
    // time lies in the past and can be kept as sent.
    Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
    const TemporaryFolder folder;
    const server::ServerOptions options{folder.Path() / "server.db"};
    {
        // Opening the file creates the tables in their present form, and dropping the column turns
        // them into the older one. The block closes the database before the server opens it.
        server::Database old(options.DatabaseFile);
        old.Execute("ALTER TABLE events DROP COLUMN time");
    }
    server::Server server(options);
    server.Start();
    ServerClient ada(server.Url());
    ada.LogIn("ada");
    EXPECT_EQ(ada.Call("WritePlayerEvent", R"({"EventName": "e", "Timestamp": "2027-01-14T00:00:00Z"})").Status, 200);
    server.Administer([](server::Realm& realm) {
        // The column is there again and holds the event's own time, not the time of its arrival.
        EXPECT_EQ(realm.Database.Scalar("SELECT time FROM events"), DateTime::FromDate(2027, 1, 14).Ticks);
    });
}

} // namespace

} // namespace tarnhold
