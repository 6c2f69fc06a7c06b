/*
 * Plays the game's requests against a running server and checks the status and JSON that come
 * back. Players upload castles, which are then matched by power, and report matches, whose defeats
 * become wins that the opponent can claim. Most tests talk through ServerClient objects obtained
 * from the fixture, while some reach into the realm to lay down castles that no client sent. Time
 * is simulated where it is checked, so a test moves it by hand.
 */
#include "core/Files.h"
#include "core/Strings.h"
#include "support/ServerTest.h"

namespace tarnhold {
namespace {

using GameService = ServerTest;

constexpr const char* Hut = "ladder_01_tier1_hut";
constexpr const char* Cottage = "ladder_03_tier1_cottage";

// Serves both halves of a match: match 0 with an opponent opens one and the answer carries its id,
// and that id with opponent 0 settles it. Doubled braces are fmt's way to write a single one.
std::string Report(int match, int opponent, int result) {
    return fmt::format(R"({{"match_result": {{"match_result_id": {}, "player_opponent_id": {}, "result": {}}}}})",
                       match, opponent, result);
}

TEST_F(GameService, PlayersMeetOthersOfLikePowerAndNeverThemselves) {
    ServerClient ada = Player("ada");
    const std::string upload = ServerClient::CastleUpload(Hut);
    EXPECT_EQ(ada.Direct("POST", "/castle", upload).Status, 200);
    // The castle just uploaded is already kept, so an empty list shows that a player is not
    // offered their own.
    EXPECT_EQ(ada.Direct("POST", "/castle/opponents", upload).Body.At("opponents"), Value::List());

    ServerClient bo = Player("bo");
    bo.Relayed("POST", "/castle", ServerClient::CastleUpload(Cottage, "Bo"));
    Player("giant").Relayed("POST", "/castle", ServerClient::CastleUpload("ladder_53_tier5_crown"));

    const CastleRules& rules = CastleRules::Reference();
    // The expected score and JSON come from the rules and not from written numbers, so the test
    // holds when costs in the data change.
    const CastleData cottage = rules.ReadCastle(ReadFile(Paths::Data() / "castles" / (std::string(Cottage) + ".json")));
    // Both requests are sent before the first answer is checked, and both must name the same
    // opponent. The giant's castle is too strong to appear, which leaves bo alone.
    for (const auto& answer :
         {ada.Direct("POST", "/castle/opponents", upload), ada.Relayed("POST", "/castle/opponents", upload)}) {
        const std::vector<Value>& opponents = answer.Body.At("opponents").Items();
        ASSERT_EQ(opponents.size(), 1u);
        EXPECT_EQ(opponents[0].At("Player").At("player_identifier"), Value(bo.Identifier));
        EXPECT_EQ(opponents[0].At("Player").At("display_name"), Value("Bo"));
        EXPECT_EQ(opponents[0].At("Castle").At("power_score"), Value(rules.GetPowerScore(cottage)));
        EXPECT_EQ(opponents[0].At("Castle").At("json_data"), Value(ToJson(rules.AsItFights(cottage))));
    }
}

// A castle kept before its items' costs changed is met at the power its items count now, not at the one it was sent
// with: its player may not touch it again for months.
TEST(GameServiceCosts, AServerStartedOnNewCostsMatchesKeptCastlesByThem) {
    Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
    const TemporaryFolder folder;
    const CastleRules& rules = CastleRules::Reference();
    const CastleData hut =
        rules.AsItFights(rules.ReadCastle(ReadFile(Paths::Data() / "castles" / (std::string(Hut) + ".json"))));
    {
        // The scope closes the realm before the server opens the same file.
        server::Realm kept(folder.Path() / "server.db", Paths::Data());
        // The 5000 is stored on purpose as a score other than the one the rules give for this
        // castle. The answer must carry the computed one.
        kept.Transact([&] { kept.Arena.StoreCastle({kept.Accounts.Create(), ToJson(hut), 5000}); });
    }
    server::Server server{{folder.Path() / "server.db"}};
    server.Start();
    ServerClient ada(server.Url());
    ASSERT_EQ(ada.LogIn("ada").Status, 200);
    const std::vector<Value> opponents =
        ada.Relayed("POST", "/castle/opponents", ServerClient::CastleUpload(Cottage)).Body.At("opponents").Items();
    ASSERT_EQ(opponents.size(), 1u);
    EXPECT_EQ(opponents[0].At("Castle").At("power_score"), Value(rules.GetPowerScore(hut)));
}

TEST_F(GameService, OpponentsAreTheNearestAmongMany) {
    _server.Administer([](server::Realm& realm) {
        for (int power = 10; power <= 2000; power += 10)
            realm.Arena.StoreCastle({realm.Accounts.Create(), "{}", power});
        std::vector<int> powers;
        for (const auto& opponent : realm.Arena.FindOpponents({.Power = 1003, .WinStreak = 14}))
            powers.push_back(opponent.Power);
        // The first eight are the nearest to 1003, by distance: 1000 is 3 away, 1010 is 7, 990 is
        // 13, and so on to 1040 at 37. The other eight rise from 1470 to 1540 and are the nearest
        // to 1504.5, one and a half times 1003: 1470 is 34.5 away and 1540 is 35.5, while 1460
        // would be 44.5.
        EXPECT_EQ(powers, (std::vector{1000, 1010, 990, 1020, 980, 1030, 970, 1040, 1470, 1480, 1490, 1500, 1510, 1520,
                                       1530, 1540}));
    });
}

TEST_F(GameService, AMatchIsSettledOnceByItsStarterAndADefeatIsAnAwayWin) {
    ServerClient ada = Player("ada");
    ServerClient bo = Player("bo");
    bo.Relayed("POST", "/castle", ServerClient::CastleUpload(Hut));
    const int boId = bo.Relayed("GET", "/player").Body.At("player_id").AsInt();

    // Only a result of 2 counts as a win for bo, so these four matches give him two.
    for (const int result : {2, 1, 3, 2}) {
        const int match = ada.Relayed("POST", "/match/results", Report(0, boId, 0)).Body.At("match_result_id").AsInt();
        // Tried before ada settles the match, so the 404 comes from who is asking and not from the
        // match being closed. Her own second report gets 409.
        EXPECT_EQ(bo.Relayed("POST", "/match/results", Report(match, 0, 2)).Status, 404);
        EXPECT_EQ(ada.Relayed("POST", "/match/results", Report(match, 0, result)).Status, 200);
        EXPECT_EQ(ada.Relayed("POST", "/match/results", Report(match, 0, 2)).Status, 409);
    }
    // Bo names himself as the opponent, which is refused.
    EXPECT_EQ(bo.Relayed("POST", "/match/results", Report(0, boId, 0)).Status, 400);

    // A claim takes the wins that the game fetched and showed; those that came since wait. An older game names none,
    // and takes them all.
    EXPECT_EQ(bo.Direct("GET", "/match/rewards").Body.At("wins"), Value(2));
    EXPECT_EQ(bo.Direct("PUT", "/match/rewards/claim", R"({"wins": 0})").Status, 400);
    // Takes one of the two wins and leaves one for the next fetch.
    EXPECT_EQ(bo.Relayed("PUT", "/match/rewards/claim", R"({"wins": 1})").Body.At("wins"), Value(1));
    EXPECT_EQ(bo.Direct("GET", "/match/rewards").Body.At("wins"), Value(1));
    const auto loseToBo = [&] {
        const int match = ada.Relayed("POST", "/match/results", Report(0, boId, 0)).Body.At("match_result_id").AsInt();
        ada.Relayed("POST", "/match/results", Report(match, 0, 2));
    };
    loseToBo();
    // Asks for more than there are: one win was left and one has just come, so 2 are given and not
    // 5.
    EXPECT_EQ(bo.Direct("PUT", "/match/rewards/claim", R"({"wins": 5})").Body.At("wins"), Value(2));
    // A named claim that comes again, as when its answer was cut off and the client sent it once more, is answered as
    // the first time and takes no wins that came since.
    loseToBo();
    loseToBo();
    // Two wins are waiting. Claim "a" takes one, its repeat gets the same answer and takes
    // nothing, so one is left for "b".
    EXPECT_EQ(bo.Relayed("PUT", "/match/rewards/claim", R"({"wins": 1, "claim": "a"})").Body.At("wins"), Value(1));
    EXPECT_EQ(bo.Relayed("PUT", "/match/rewards/claim", R"({"wins": 1, "claim": "a"})").Body.At("wins"), Value(1));
    EXPECT_EQ(bo.Direct("GET", "/match/rewards").Body.At("wins"), Value(1));
    EXPECT_EQ(bo.Relayed("PUT", "/match/rewards/claim", R"({"wins": 1, "claim": "b"})").Body.At("wins"), Value(1));
    // Once "b" has been answered, "a" is no longer repeated but refused.
    EXPECT_EQ(bo.Relayed("PUT", "/match/rewards/claim", R"({"wins": 1, "claim": "a"})").Status, 409);
    loseToBo();
    // Without a body the claim takes the one win that is waiting, and a second such claim finds
    // nothing and gets 409.
    EXPECT_EQ(bo.Direct("PUT", "/match/rewards/claim").Status, 200);
    EXPECT_EQ(bo.Direct("PUT", "/match/rewards/claim").Status, 409);
    EXPECT_EQ(bo.Direct("GET", "/match/rewards").Body.At("wins"), Value(0));
}

TEST_F(GameService, TimersRunOnTheServersClock) {
    ServerClient ada = Player("ada");
    const DateTime start = Clock::UtcNow();
    // The client's date in 2001 must be ignored: the timer is kept at the server's time when the
    // request came. Exact comparison works because the simulated clock stands still until Advance.
    ada.Relayed("POST", "/player/timers", R"({"Key": 0, "Value": "2001-01-01T00:00:00Z"})");
    Clock::Advance(TimeSpan::FromHours(3));

    const Value timers = ada.Relayed("GET", "/player/timers").Body;
    EXPECT_EQ(FromValue<DateTime>(timers.At("ServerTime")), start + TimeSpan::FromHours(3));
    EXPECT_EQ(FromValue<DateTime>(timers.At("Timers").Items().at(0).At("Value")), start);
}

TEST_F(GameService, OnlyTheTicketSaysWhoCalls) {
    ServerClient ada = Player("ada");
    ServerClient thief = Player("thief");
    Value upload = ParseJson(ServerClient::CastleUpload(Hut, "Thief"));
    // The body claims to be ada while the ticket is the thief's. Her display name must stay at its
    // default, or the upload was booked on her.
    upload["player"]["player_identifier"] = ada.Identifier;
    upload["player"]["player_id"] = 1;
    thief.Relayed("POST", "/castle", WriteJson(upload));
    EXPECT_EQ(ada.Direct("GET", "/player").Body.At("display_name"), Value("Unknown Ruler"));

    // A ticket is bound to its player, so using it with another identifier is 403.
    thief.Identifier = ada.Identifier;
    EXPECT_EQ(thief.Direct("GET", "/player").Status, 403);
    thief.Ticket = "";
    EXPECT_EQ(thief.Direct("GET", "/player").Status, 401);
}

TEST_F(GameService, BadCastlesAndForeignPathsAreRefused) {
    ServerClient ada = Player("ada");
    for (const std::string castle : {"", "null", "{", R"({"SavedCastleRooms": [{"X": 99}]})",
                                     R"({"SavedCastleRooms": [{"X": 2, "BlockMaterial": 77}]})"}) {
        // The castle travels as a string inside well-formed JSON, so the 400 is about the castle
        // and not about the request's body.
        const std::string body = WriteJson(Value::Map({{"castle", Value::Map({{"json_data", castle}})}}));
        EXPECT_EQ(ada.Relayed("POST", "/castle", body).Status, 400) << castle;
    }
    // The relay refuses a path it does not know with 400, and even "/castle" when asked by GET,
    // whereas an unknown path asked directly is 404.
    for (const char* path : {"/Client/GetUserData", "http://127.0.0.1/player", "/player/../castle", "/castle"})
        EXPECT_EQ(ada.Relayed("GET", path).Status, 400) << path;
    EXPECT_EQ(ada.Direct("GET", "/nothing").Status, 404);
}

// WriteJson escapes the castle as text, so it may be malformed. No player part is sent.
std::string Upload(const std::string& castleJson) {
    return WriteJson(Value::Map({{"castle", Value::Map({{"json_data", castleJson}})}}));
}

TEST_F(GameService, ACastleIsKeptAndScoredAsItFights) {
    ServerClient ada = Player("ada");
    ServerClient bo = Player("bo");
    const CastleRules& rules = CastleRules::Reference();
    // Every castle in this test includes this room, and the bad ones below differ from a good one
    // by what is added to it.
    constexpr std::string_view Throne = R"({"X":2,"RoomInterior":1})";

    // The same wall listed thousands of times, each one short but written out in full when kept.
    std::string walls;
    while (walls.size() < 60'000) walls += R"({"X":0},)";
    // Each wall takes 8 characters, so 7,500 of them fill the 60,000. Their last comma is valid
    // because the throne follows.
    const std::string repeated = fmt::format(R"({{"SavedCastleRooms":[{}{}]}})", walls, Throne);
    ASSERT_EQ(ada.Direct("POST", "/castle", Upload(repeated)).Status, 200);
    // Bo asks with the same castle, so that ada's is of like power and comes back as he would meet
    // it. An answer under 4,000 characters shows that the repeats were dropped.
    const Value answer = bo.Direct("POST", "/castle/opponents", Upload(repeated)).Body;
    EXPECT_LT(WriteJson(answer).size(), 4'000u);
    const Value& castle = answer.At("opponents").Items().at(0).At("Castle").At("json_data");
    EXPECT_EQ(rules.ReadCastle(castle.AsText()).SavedCastleRooms.size(), 4u) << "two blocks, each with its tower top";

    // Orders for one weapon that fit in the limit as sent, but not as they would be kept.
    std::string orders;
    while (orders.size() < 60'000) orders += "{},";
    // Here the orders end their list, so the comma after the last of some 20,000 has to go.
    orders.pop_back();
    const std::string wordy =
        fmt::format(R"({{"SavedCastleRooms":[{},{{"Y":1,"X":2,"RoomBlockType":1,"ArmStatus":1,"WeaponTier":1,)"
                    R"("WeaponPriorityData":[{}]}}]}})",
                    Throne, orders);
    EXPECT_EQ(ada.Direct("POST", "/castle", Upload(wordy)).Status, 400);

    // A room with nothing under it falls when the castle is built, so it adds no power.
    const std::string grounded = fmt::format(R"({{"SavedCastleRooms":[{}]}})", Throne);
    const std::string floating = fmt::format(
        R"({{"SavedCastleRooms":[{},{{"Y":3,"X":0,"BlockMaterial":1,"RoomInterior":2,"InteriorTier":1}}]}})", Throne);
    const CastleData lofty = rules.ReadCastle(floating);
    // The floating room must be worth something by itself, or the equality below would hold even
    // if it were counted.
    ASSERT_GT(rules.GetPowerScore(*lofty.SavedCastleRooms.at(1)), 0);
    const auto power = [&](const std::string& castle) {
        return ada.Direct("POST", "/castle", Upload(castle)).Body.At("power_score").AsInt();
    };
    // Each call reads the score of its own upload, so it does not matter which of the two runs
    // first.
    EXPECT_EQ(power(floating), power(grounded));

    // A second throne, or a list of rooms named again in another case, is no castle.
    for (const std::string& castle :
         {fmt::format(R"({{"SavedCastleRooms":[{},{{"X":0,"RoomInterior":1}}]}})", Throne),
          fmt::format(R"({{"SavedCastleRooms":[{},{{"Y":1,"X":2,"RoomBlockType":1,"RoomInterior":1}}]}})", Throne),
          fmt::format(R"({{"SavedCastleRooms":[{}],"savedcastlerooms":null}})", Throne)})
        EXPECT_EQ(ada.Direct("POST", "/castle", Upload(castle)).Status, 400) << castle;
}

} // namespace

} // namespace tarnhold
