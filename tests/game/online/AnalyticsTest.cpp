/*
 * Runs the game client against a test server and checks what becomes of its analytics events: when
 * and in what order they reach the server, what the save keeps of them while offline, and what
 * goes to local journals. An event is watched at up to three places: the unsent queue in
 * BehaviourData, the server's Events list and the files in the user's analytics folder. Tests that
 * count events first let those of the start-up drain, so that whatever is queued afterwards is
 * their own.
 */
#include "core/Files.h"
#include "game/battle/BattleCombatType.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/online/OnlineTest.h"
#include "game/online/ads/AdSources.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/BehaviourData.h"

namespace tarnhold {
namespace {

class Analytics : public OnlineTest {
protected:
    static std::vector<PlayerEvent>& Queue() { return BehaviourData::Current().UnsentEvents; }

    static std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const PlayerEvent& event : Queue()) names.push_back(event.EventName);
        return names;
    }

    bool Journal(const char* file, std::string_view text) const {
        return ReadFile(UserFolder() / "analytics" / file).find(text) != std::string::npos;
    }

    // The extra 1.1 seconds outlast the one-second spacing between events, so the first event of a
    // test isn't held back by the last one of the start-up.
    void StartIdle() {
        StartGame();
        RunUntil([] { return Queue().empty(); });
        RunFor(1.1);
    }
};

TEST_F(Analytics, EventsLeaveASecondApartAndAFailedOneGoesToTheBack) {
    StartIdle();
    const size_t before = OnServer().At("Events").Items().size();
    Server().Stop();
    // With the server down, "a" is tried within the half second, fails and goes behind "b" and
    // "c". Once the server is back the order is therefore "bca", and four seconds are enough for
    // three events a second apart.
    for (const char* name : {"a", "b", "c"}) Backend().SendAnalyticsEvent(name);
    RunFor(0.5);
    Server().Start();
    RunFor(4);

    const Value state = OnServer();
    const std::span events = std::span(state.At("Events").Items()).subspan(before);
    std::string order;
    for (const Value& event : events) order += event.At("Name").AsText();
    ASSERT_EQ(order, "bca");
    EXPECT_EQ(WriteJson(events[0].At("Body")), R"({"Platform":"Android"})");
    EXPECT_GE(events[1].At("Received").AsInt64() - events[0].At("Received").AsInt64(), TimeSpan::TicksPerSecond);
}

TEST_F(Analytics, AnEventQueuedOfflineKeepsTheTimeItHappened) {
    StartIdle();
    const size_t before = OnServer().At("Events").Items().size();
    Platform().SetReachable(false);
    // Taken just before the event is queued. The clock then jumps three hours while the event
    // waits, so a time stamped at sending would be three hours off and fail the first of the two
    // comparisons below.
    const DateTime happened = Clock::UtcNow();
    Backend().SendAnalyticsEvent("offline");
    RunFor(2);
    Clock::Advance(TimeSpan::FromHours(3));
    Platform().SetReachable(true);
    RunUntil([] { return Queue().empty(); });
    RunFor(0.5);

    const Value state = OnServer();
    const std::span events = std::span(state.At("Events").Items()).subspan(before);
    const auto event = std::ranges::find(events, Value("offline"), [](const Value& e) { return e.At("Name"); });
    ASSERT_NE(event, events.end());
    EXPECT_LE(std::abs(event->At("Time").AsInt64() - happened.Ticks), TimeSpan::TicksPerSecond);
    EXPECT_GE(event->At("Received").AsInt64() - happened.Ticks, TimeSpan::FromHours(3).Ticks);
}

TEST_F(Analytics, OfflineTheLatestHundredWaitInTheSave) {
    StartIdle();
    Platform().SetReachable(false);
    // Levels 0 to 100 make 101 events, one more than the save keeps. The oldest is dropped, so the
    // list must begin with level 1.
    for (int level = 0; level <= 100; ++level) AnalyticsManager::SendAnalyticsLevelUp(level);
    RunFor(2);
    Game().Quit();
    const Value saved = Saved().At("ANALYTICS").At("UnsentEvents");
    ASSERT_EQ(saved.Items().size(), 100u);
    EXPECT_EQ(saved.Items().front().At("Body").At("Level"), Value(1));
}

TEST_F(Analytics, ReportsErrorsAndStepsOnceAndLeavesCheatsOut) {
    StartIdle();
    Log::Warning("Only a warning");
    Log::Error("Trouble");
    TakeErrors();
    // The second report of the same step adds nothing, nor do a gain whose source is "CHEAT" and a
    // gain of 0. No time runs before the queue is read, so nothing has left it by then.
    for (int i = 0; i < 2; ++i) AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression::FTEChestExit);
    AnalyticsManager::SendAnalyticsResourceGained("Gold", 5, "CHEAT", "x");
    AnalyticsManager::SendAnalyticsResourceGained("Gold", 0, "Reward", "x");
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"error", "FTEChestExit"}));
    EXPECT_EQ(Queue()[0].Body.At("StackTrace").AsText().size(), 500u);

    AnalyticsManager::SendAnalyticsPvPBattleEnd(BattleCombatType::Auto, BattleResultState::Victory, 100, 0);
    AnalyticsManager::SendAnalyticsBattleEnd(BattleCombatType::Manual, BattleResultState::Draw, "ladder_01", 3);
    AnalyticsManager::SendAnalyticsAdShown(AdvertisementType::Rewarded, "AfkReward", "sdk");
    EXPECT_TRUE(Journal("events.jsonl", R"("Key":"BattleAuto:Victory:PvP","Dimension")"));
    EXPECT_TRUE(Journal("events.jsonl", R"("BattleManual:Draw:BotName:ladder_01")"));
    EXPECT_TRUE(Journal("social.jsonl", R"("Ad_Rewarded_AfkReward_Shown")"));
}

TEST_F(Analytics, ADeveloperSendsNothingToTheBackend) {
    StartWith([](server::Realm& realm) { realm.Accounts.AddTag(Me(realm), "Developer"); });
    const Value before = OnServer().At("Events");
    AnalyticsManager::SendAnalyticsLevelUp(3);
    AnalyticsManager::SendAnalyticsGauntletWin(2);
    // Three seconds would be enough for both events to arrive if they were sent. The journal below
    // must still get its entry, as it doesn't depend on the backend.
    RunFor(3);
    EXPECT_EQ(OnServer().At("Events"), before);
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(Journal("social.jsonl", "gauntlet_win"));
}

} // namespace

} // namespace tarnhold
