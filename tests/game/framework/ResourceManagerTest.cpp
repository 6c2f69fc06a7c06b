/*
 * Checks the reward and price formulas, the resource counters and the queue of gem changes. The
 * formula tests call static functions with fixed inputs, while the others start a game, edit the
 * live records and let simulated time run. Gem changes wait in a queue that is stored in the save
 * until the backend has answered, so those tests must run on before they look at a balance.
 */
#include "game/framework/resources/ResourceManager.h"

#include "game/framework/config/Constants.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/resources/BattleResultState.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

using R = ResourceManager;
using enum BattleResultState;
using enum ResourceType;

TEST(ProgressionFormulas, GiveTheBalancedValues) {
    const std::pair<int, int> experienceByLevel[] = {{0, 0},   {1, 20},    {2, 64},    {3, 144},  {4, 249},
                                                     {7, 667}, {10, 1208}, {20, 3664}, {30, 6891}};
    for (const auto& [level, experience] : experienceByLevel)
        EXPECT_EQ(R::RequiredExperienceForNextLevel(level), experience) << level;

    const std::array<int, 4> bonuses[] = {{0, 1, 0, 0},      {1, 1, 50, 10},     {2, 1, 350, 80},
                                          {3, 5, 1750, 500}, {5, 5, 5750, 2300}, {9, 2, 5750, 2300}};
    for (const auto& [tier, stars, power, chestPoints] : bonuses) {
        EXPECT_EQ(R::GetPowerScoreForTown(tier, stars), power);
        EXPECT_EQ(R::GetTreasurePointsForTreasury(tier, stars), chestPoints);
    }

    // The winning rows fit 50 times the other score over the own one, held between 10 and 250: 300
    // against 100 gives 150, 1000 gives 250 instead of 500, and 10 gives 10 instead of 5. An own
    // score of 0 cannot go through that division: against 10 it earns the maximum, against 0
    // nothing.
    const std::tuple<BattleResultState, int, int, int> battles[] = {
        {Victory, 100, 100, 50}, {Victory, 100, 300, 150}, {Victory, 100, 1000, 250},
        {Victory, 100, 10, 10},  {Victory, 0, 10, 250},    {Victory, 0, 0, 0},
        {Defeat, 100, 100, 2},   {Draw, 100, 100, 5},      {BattleResultState::Wait, 100, 100, 0}};
    for (const auto& [result, own, other, experience] : battles)
        EXPECT_EQ(R::ExperienceGainedFromBattle(result, own, other), experience) << own << " against " << other;

    const std::array<float, 4> upgrades[] = {
        {100, 1, 1, 102}, {100, 2, 1, 512}, {100, 2, 3, 679}, {100, 3, 1, 1399}, {250, 4, 2, 9854}};
    for (const auto& [base, tier, level, gold] : upgrades)
        EXPECT_EQ(R::BuildingUpgradeCostGold(base, tier, level), gold);

    // The prices fit the minutes raised to the given exponent and rounded, with a minimum of 1
    // gem: an hour is 60 to the power of 0.47, about 6.85, so 7. Times of zero or less still cost
    // 1.
    const std::pair<int, int> skips[] = {{-1, 1}, {0, 1}, {300, 2}, {3600, 7}, {86400, 31}};
    for (const auto& [seconds, gems] : skips) EXPECT_EQ(R::HardCurrencySubstitutionForTime(seconds, 0.47f), gems);
    EXPECT_EQ(R::HardCurrencySubstitution(HardCurrencySubstitutionType::UpgradeTime, 86400), 151);
    EXPECT_EQ(R::HardCurrencySubstitution(HardCurrencySubstitutionType::JobTime, 86400), 26);
}

class ResourceManagerTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // Starting the game may leave gem changes in the queue. Draining them first keeps them out
        // of the balances and queue lengths measured below.
        RunUntil([] { return Queue().empty(); });
    }

    static ResourceManager& Resources() { return *ResourceManager::Instance; }
    static PlayerResourceData& Record() { return PlayerResourceData::Current(); }
    static std::vector<HardCurrencyChange>& Queue() { return Record().NotResolvedHardCurrencyChanges; }
    size_t SavedQueueLength() const {
        return Saved().At("PLAYER_RESOURCES").At("NotResolvedHardCurrencyChanges").Items().size();
    }

    static void Build(BuildingType type, int tier, int stars) {
        KingdomManager::GetBuildingData(type).Tier = tier;
        KingdomManager::GetBuildingData(type).UpgradeLevel = stars;
    }
};

TEST_F(ResourceManagerTest, GainsAreCappedAndSpendsAreAllOrNothing) {
    const int maximum = R::MaxTreasurePoints();
    Record().ChestPoints = maximum - 5;
    Resources().GiveResource(ChestPoints, 30, "Test", "Test");
    EXPECT_EQ(Record().ChestPoints, maximum);
    // The last argument lifts the cap for this gain, taking the counter to maximum + 25. The
    // ordinary gain of 10 after it must neither add anything nor cut the counter back to the
    // maximum.
    Resources().GiveResource(ChestPoints, 25, "Test", "Test", true);
    Resources().GiveResource(ChestPoints, 10, "Test", "Test");
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("ChestPoints").AsInt(), maximum + 25);
    // Two level rewards in a row each add in full, also to a counter that the first has lifted over the top.
    Resources().GiveResource(ChestPoints, 25, "Test", "Test", true);
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("ChestPoints").AsInt(), maximum + 50);

    Record().Gold = 9;
    EXPECT_FALSE(Resources().TakeResource(Gold, 10, "Test", "Test"));
    EXPECT_FALSE(Resources().TakeResource(Gold, 0, "Test", "Test"));
    EXPECT_FALSE(Resources().GiveResource(Gems, 5, "Test", "Test"));
    // Added to the gold already held, this would overflow an int, so the sum has to stop at the
    // largest value.
    Resources().GiveResource(Gold, std::numeric_limits<int>::max(), "Test", "Test");
    EXPECT_EQ(Record().Gold, std::numeric_limits<int>::max());
}

TEST_F(ResourceManagerTest, BuildingsShapeTheRewards) {
    Build(BuildingType::Farm, 1, 5);
    EXPECT_EQ(R::GetSpiritPointsToBattle(), 11);
    EXPECT_EQ(R::ChestPointsGainedFromBattle(Victory, 11), 44);
    EXPECT_EQ(R::ChestPointsGainedFromBattle(Draw, 11), 6);
    EXPECT_EQ(R::ChestPointsGainedFromBattle(Defeat, 3), 1);
    Build(BuildingType::Silo, 2, 3);
    EXPECT_EQ(R::GetMaxSpiritPoints(), Constants::Reference().MaxSpiritPointsBase + 130);
    Build(BuildingType::Town, 3, 1);
    EXPECT_EQ(R::CountAFKGoldReward(5), 21);
    EXPECT_EQ(Resources().GetMaxPowerScore(), 950 + 100 * PlayerData::Current().PlayerLevel);
}

TEST_F(ResourceManagerTest, TimeRefillsSpiritAndTheDailyGold) {
    Record().SpiritPoints = 0;
    PlayerData::Current().LastTimeGotBattlePointsTimestamp = Clock::Now();
    Clock::Advance(TimeSpan::FromHours(Constants::Reference().HoursToMaxedGamePoints / 2.0));
    RunFor(0.1);
    EXPECT_EQ(Record().SpiritPoints, R::GetMaxSpiritPoints() / 2);

    const int limit = Constants::Reference().MaxGoldPerDayFromBattle;
    EXPECT_EQ(R::GoldGainedFromBattle(limit - 10), limit - 10);
    // Asking for the reward also books it against the day's limit, so these calls depend on their
    // order: after limit - 10 there are 10 left, then none, until a day has passed.
    EXPECT_EQ(R::GoldGainedFromBattle(50), 10);
    EXPECT_EQ(R::GoldGainedFromBattle(50), 0);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(R::GoldGainedFromBattle(50), 50);
    RunFor(0.1);
    EXPECT_EQ(Record().SpiritPoints, R::GetMaxSpiritPoints());
}

TEST_F(ResourceManagerTest, GemsQueuedOfflineArriveInOrderAndLeaveTheSaveAtOnce) {
    const int before = Record().Gems();
    platform::Platform::Get().SetReachable(false);
    std::vector<int> balances;
    for (const int amount : {5, 10, 20})
        Resources().AddHardCurrency(amount, "Test", "Test", [&] { balances.push_back(Record().Gems() - before); });
    RunFor(1);
    EXPECT_EQ(SavedQueueLength(), 3u);

    platform::Platform::Get().SetReachable(true);
    RunUntil([&] { return balances.size() == 3; });
    // The running sums 5, 15 and 35 show that each callback comes after its own change has reached
    // the balance and before the next one does.
    EXPECT_EQ(balances, (std::vector{5, 15, 35}));
    EXPECT_EQ(SavedQueueLength(), 0u) << "a kill now would send the last change twice";
}

TEST_F(ResourceManagerTest, OnlyOneSpendWaitsAndARefusedOneIsDropped) {
    const int balance = Record().Gems();
    int failures = 0;
    Resources().SubtractHardCurrency(balance + 1, "Test", "Test", "", {}, [&] { ++failures; });
    // The first spend exceeds the balance and fails at once. This one fits and waits in the queue,
    // so the next is refused although nothing has been deducted yet.
    Resources().SubtractHardCurrency(balance, "Test", "Test", "", {}, [&] { ++failures; });
    Resources().SubtractHardCurrency(1, "Test", "Test", "", {}, [&] { ++failures; });
    EXPECT_EQ(failures, 2);

    // Another device has been quicker.
    Queue().front().Amount -= 1;
    // Spends are queued as negative amounts, so the waiting one now asks for balance + 1 and the
    // server refuses it. This gain stands behind it and arrives after the pause that follows the
    // failure.
    Resources().AddHardCurrency(7, "Test", "Test");
    RunFor(4);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(Record().Gems(), balance) << "the queue pauses after a failure";
    RunFor(2);
    EXPECT_EQ(Record().Gems(), balance + 7);
    TakeErrors();
}

TEST_F(ResourceManagerTest, AConfirmedChangeThatACloudCopyBringsBackIsNotSentAgain) {
    const int before = Record().Gems();
    Resources().AddHardCurrency(5, "Test", "Test");
    // The copy is taken while the gain is still queued, so loading it later puts an already
    // confirmed entry back. Sending that again would end at before + 10.
    const SaveDictionary copy = SaveLoadManager::Instance->GetCurrentData();
    RunFor(0.2);
    SaveLoadManager::Instance->OnCloudSaveLoaded(copy, 5000);
    RunUntil([] { return Queue().empty(); });
    RunFor(0.2);
    EXPECT_EQ(Record().Gems(), before + 5);
}

} // namespace
} // namespace tarnhold
