/*
 * Checks how the client finds opponents, reports matches and claims rewards, with rivals placed in
 * the arena of a test server. Requests can take two routes, through the PlayFab relay or directly
 * to the web service, and UsePlayFabBackend in ServerConfiguration chooses between them for the
 * calls that follow. Tests that cover both routes flip this flag inside a loop. The last one
 * replaces the server by a small HTTP server of its own, to see how each route judges unusual
 * answers.
 */
#include "core/Files.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/online/OnlineTest.h"
#include "game/online/matchmaking/MatchmakingManager.h"
#include "game/online/matchmaking/ServerConfiguration.h"
#include "game/online/matchmaking/WebService.h"

#include <httplib.h>

namespace tarnhold {
namespace {

using server::Realm;

class Matchmaking : public OnlineTest {
protected:
    static MatchmakingManager& Manager() { return *MatchmakingManager::Instance; }
    static ServerConfiguration& Configuration() { return Asset::Load<ServerConfiguration>("ServerConfiguration"); }

    // The rival always gets an account of its own, whatever the caller filled in. One without a
    // castle is given a valid one, so only a test that passes its own JSON can make a rival
    // unusable.
    static void AddRival(Realm& realm, server::Contender rival) {
        rival.Player = realm.Accounts.Create();
        if (rival.Json.empty()) rival.Json = ReadFile(Paths::Data() / "castles/ladder_01_tier1_hut.json");
        realm.Arena.StoreCastle(rival);
    }
};

TEST(WinStreak, ScalesTheSoughtPower) {
    // For a power of 1000 the sought value starts at 800 and grows by 50 per win: 800 + 4 × 50 =
    // 1000, and 800 + 14 × 50 = 1500. There it stops, so 20 wins give 1500 as well.
    for (const auto& [streak, expected] : {std::pair{0, 800}, {4, 1000}, {5, 1050}, {14, 1500}, {20, 1500}})
        EXPECT_EQ(MatchmakingManager::GetWinstreakAdjustedPowerScore(1000, streak), expected) << streak;
}

TEST_F(Matchmaking, EachOpponentIsMetOnceNearestFirstAndThenComeBots) {
    StartWith([](Realm& realm) {
        AddRival(realm, {.Power = 190, .Theme = 2, .Avatar = 1, .DisplayName = "Bo"});
        AddRival(realm, {.Power = 220, .Theme = -1, .Avatar = 7, .DisplayName = "Margrave Mossbeard"});
        AddRival(realm, {.Json = R"({"SavedCastleRooms": [{"X": 99}]})", .Power = 200, .DisplayName = "Broken"});
    });
    // A streak of 4 leaves the sought power at 200. "Broken" would be nearest, but its castle
    // can't be used, so "Bo" at 190 comes before the rival at 220.
    const MatchmakingOpponent first = Manager().GetOpponent(200, 4);
    EXPECT_EQ(std::tie(first.OpponentName, first.OpponentTheme, first.OpponentAvatar, first.OpponentType),
              std::tuple("Bo", IslandTheme::Autumn, AvatarType::Queen, BattleOpponentType::PvP));
    EXPECT_FALSE(Manager().FetchingOpponents());

    // Theme -1 and avatar 7 must come out as Grass and King, and the display name gives way to a
    // neutral one. This takes the last usable rival, which sets off a new fetch.
    const MatchmakingOpponent second = Manager().GetOpponent(200, 4);
    EXPECT_EQ(std::tie(second.OpponentName, second.OpponentTheme, second.OpponentAvatar),
              std::tuple("Player 2", IslandTheme::Grass, AvatarType::King));
    EXPECT_TRUE(Manager().FetchingOpponents());

    // With nobody left a bot steps in. No wins in a row turn 1000 into 800, so it must be the
    // castle closest to 800.
    const MatchmakingOpponent bot = Manager().GetOpponent(1000, 0);
    EXPECT_EQ(bot.OpponentType, BattleOpponentType::Bot);
    EXPECT_EQ(bot.OpponentIdentifier, CastleSaveLoader::Instance->GetClosestCastle(800).Name);
    // The level may vary around a fiftieth of the power. For a power of 800 the middle is 17.5 and
    // the margin 2.1, which allows 16 to 19.
    EXPECT_NEAR(bot.OpponentLevel, bot.ServerPowerScore / 50.0 + 1.5, bot.ServerPowerScore / 500.0 + 0.5);

    RunFor(0.1);
    EXPECT_TRUE(Manager().Connected());
}

TEST_F(Matchmaking, APlayerAloneOnTheServerIsConnectedAndMeetsStrangersOnly) {
    StartWith([](Realm&) {});
    // An answer without a single rival is still an answer, and must count as being connected.
    Manager().FetchOpponents();
    RunFor(0.1);
    EXPECT_TRUE(Manager().Connected());

    for (const AvatarType own : EnumValues<AvatarType>()) {
        PlayerData::Current().CurrentAvatarType = own;
        // Twenty opponents for each avatar, since a single one that happens to differ would prove
        // little.
        for (int bot = 0; bot < 20; ++bot)
            ASSERT_NE(Manager().GetOpponent(200, 4).OpponentAvatar, own) << static_cast<int>(own);
    }
}

TEST_F(Matchmaking, AMatchIsReportedDirectlyAsWellAsThroughTheRelay) {
    StartWith([](Realm& realm) { AddRival(realm, {.Power = 100}); });
    for (const bool relayed : {true, false}) {
        Configuration().UsePlayFabBackend = relayed;
        // The result needs the match number that the server gives out at the start, so it is
        // reported from inside the callback.
        Manager().ReportMatchStart(
            [](bool, int match) { Manager().ReportMatchResult({}, match, BattleResultState::Defeat); }, 1, "{}", "{}");
        RunFor(0.1);
    }
    Server().Administer([](Realm& realm) {
        // The rival is the first account, hence the 1. The player's defeat is a win for the
        // rival's castle, and one match per route makes 2.
        EXPECT_EQ(realm.Arena.AwayWins(1), 2);
        realm.Database.Execute("UPDATE players SET away_wins = 1");
    });
    // The last round of the loop left the relay off, so the castle is stored over the direct
    // route.
    Manager().StorePlayerCastleData();
    RunFor(0.1);
    EXPECT_EQ(OnServer().At("Castle").At("Name"), Value("Aldith"));
}

TEST_F(Matchmaking, AClaimOfAwayWinsTellsARefusalFromALostAnswer) {
    using WebService::Outcome;
    StartGame();
    // The cases below share these three wins, so their order matters. "first" takes 2 and,
    // repeated over the other route, is told 2 again without taking more; "second" asks for 2 and
    // gets the 1 left; "third" finds none.
    Server().Administer([](Realm& realm) { realm.Database.Execute("UPDATE players SET away_wins = 3"); });
    struct Case {
        bool Relayed;
        const char* Claim;
        Outcome Expected;
        int Taken;
    };
    // The same claim again is answered alike; a new one, with no wins left, is refused.
    for (const Case& test : {Case{true, "first", Outcome::Succeeded, 2},
                             {false, "first", Outcome::Succeeded, 2},
                             {false, "second", Outcome::Succeeded, 1},
                             {true, "third", Outcome::Refused, 0},
                             {false, "third", Outcome::Refused, 0}}) {
        Configuration().UsePlayFabBackend = test.Relayed;
        std::optional<Outcome> outcome;
        // Starts at -1, so that an answer of 0 wins can be told from no answer at all.
        int taken = -1;
        Manager().ClaimAFKRewards(2, test.Claim, [&](Outcome answered, int wins) {
            outcome = answered;
            taken = wins;
        });
        RunUntil([&] { return outcome.has_value(); });
        EXPECT_EQ(*outcome, test.Expected) << test.Claim << test.Relayed;
        EXPECT_EQ(taken, test.Taken) << test.Claim << test.Relayed;
    }
    // With the server gone nobody has decided on the claim. It must not pass for a refusal,
    // because the server may have booked the wins before its answer was lost; the same claim can
    // then be sent again.
    Server().Stop();
    for (const bool relayed : {true, false}) {
        Configuration().UsePlayFabBackend = relayed;
        std::optional<Outcome> outcome;
        Manager().ClaimAFKRewards(2, "fourth", [&](Outcome answered, int) { outcome = answered; });
        RunUntil([&] { return outcome.has_value(); });
        EXPECT_EQ(*outcome, Outcome::Unanswered) << relayed;
    }
    TakeErrors();
}

TEST_F(Matchmaking, OddAnswersAreJudgedByTheirRoute) {
    StartGame();
    // Atomic because the test changes it while the listener's thread reads it.
    std::atomic<const char*> envelope = "";
    httplib::Server odd;
    // Closes each connection after one answer, so that no idle one lingers when the server is
    // stopped.
    odd.set_keep_alive_max_count(1);
    odd.Get("/player", [&](const auto&, auto& response) { response.set_content(envelope.load(), "text/plain"); });
    odd.Post("/Client/.*", [&](const auto&, auto& response) {
        Value answer;
        // The relay wraps the service's answer as a text inside its own; the direct route gets the
        // same text bare.
        answer["data"]["FunctionResult"]["httpResponse"] = envelope.load();
        response.set_content(WriteJson(answer), "text/plain");
    });
    Platform().Backend.SetServerUrl(fmt::format("http://127.0.0.1:{}", odd.bind_to_any_port("127.0.0.1")));
    // Declared after the server and the envelope it uses, so it is joined before they are
    // destroyed.
    const std::jthread listener([&] { odd.listen_after_bind(); });

    struct Case {
        const char* Envelope;
        bool Directly;
        bool Relayed;
    };
    // Only the 201 divides the routes: the relay's side accepts it, the direct one insists on 200.
    // A list in place of an object, or a page of HTML, fails on both.
    for (const Case& answer : {Case{R"({"status_code": 200, "data": "{}"})", true, true},
                               {R"({"status_code": 201, "data": "{}"})", false, true},
                               {R"({"status_code": 404, "data": "{}"})", false, false},
                               {R"({"status_code": 200, "data": "[1]"})", false, false},
                               {"<html>", false, false},
                               {"", false, false}}) {
        envelope = answer.Envelope;
        // Both are reads, which go side by side: either answer may come first, so each is told by its route.
        std::vector<std::pair<bool, bool>> outcomes;
        for (const bool relayed : {false, true}) {
            Configuration().UsePlayFabBackend = relayed;
            Manager().FetchPlayerData(
                [&, relayed](bool success, const auto&) { outcomes.emplace_back(relayed, success); });
        }
        // The callbacks write into a vector of this round, so both answers have to arrive within
        // this tenth of a second.
        RunFor(0.1);
        std::ranges::sort(outcomes);
        EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{false, answer.Directly}, {true, answer.Relayed}}))
            << answer.Envelope;
    }
    // Has to come before the end of the scope: the jthread joins there, and would wait forever for
    // a server that still listens.
    odd.stop();
}

} // namespace

} // namespace tarnhold
