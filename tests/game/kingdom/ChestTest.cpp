/*
 * Checks how loot tables draw rewards, how a stored chest roll is repaired, and how the chest
 * screen pays out and moves its bar. The first test builds small tables from inline YAML; the
 * others start the game and use its configured tables or click through the treasure screen. Draws
 * are random, so the first test repeats them or counts over many. The RunFor calls between clicks
 * give the screen time to react and are part of each scenario.
 */
#include "game/kingdom/chests/Chest.h"
#include "core/Yaml.h"
#include "engine/ui/Label.h"
#include "game/castle/items/BaseItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/state/StateManager.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/chests/RewardSlot.h"
#include "game/kingdom/rewards/InventoryRewards.h"
#include "game/kingdom/screen/KingdomStateManager.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

using ChestTest = GameTest;

const LootTable& Table(const std::string& yaml) {
    return Asset::Load<LootTable>(ParseYaml(yaml));
}

// Sorted because rewards come in random order. As text "Gold120Reward" precedes "Gold50Reward",
// since '1' sorts before '5', so expected lists must be written that way round.
std::vector<std::string> NamesOf(const std::vector<const RewardItemBase*>& rewards) {
    std::vector<std::string> names;
    names.reserve(rewards.size());
    for (const RewardItemBase* reward : rewards) names.push_back(reward->AssetName());
    std::ranges::sort(names);
    return names;
}

} // namespace

TEST_F(ChestTest, EachRowFollowsTheStrategyOfItsOwnTable) {
    const std::vector<std::string> both{"Gold120Reward", "Gold50Reward"};
    // Three rewards are requested of this table below, but the repeated row adds no second
    // Gold50Reward: a Unique table hands out two and stops short.
    const LootTable& unique = Table("{_samplingStrategy: Unique, _items: [Gold50Reward, Gold120Reward, Gold50Reward]}");
    const LootTable& dwindling =
        Table("{_samplingStrategy: WithoutReplacement, _items: [Gold50Reward, Gold120Reward]}");
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(NamesOf(unique.GetRewards(3)), both);
        EXPECT_EQ(NamesOf(dwindling.GetRewards(2)), both);
    }

    // The outer table is Unique but its child is not, so of 200 rewards one is Gold50Reward and
    // the other 199 repeat the child's row.
    const LootTable& nested = Table(R"(
        _samplingStrategy: Unique
        _items: [Gold50Reward]
        _childLootTables: [{_items: [{RewardItem: Gold120Reward, Weight: 3}]}])");
    const std::vector<std::string> many = NamesOf(nested.GetRewards(200));
    EXPECT_EQ(std::ranges::count(many, "Gold50Reward"), 1);
    EXPECT_EQ(many.size(), 200u);

    // With weight 1 for the bare row and 3 for the child's, the first pick is Gold120Reward in 3
    // of 4 draws: 2000 * 0.75 = 1500. The standard deviation is about 19, so a margin of 100
    // leaves chance next to no room to fail the test.
    int heavier = 0;
    for (int draw = 0; draw < 2000; ++draw) heavier += nested.GetRewards(1).front()->AssetName() == "Gold120Reward";
    EXPECT_NEAR(heavier, 1500, 100);
}

TEST_F(ChestTest, EveryKindIsWithinReachAndItsRewardsCanBeFoundAgain) {
    PrepareSave("veteran");
    StartGame();
    // A copy, so that the tutorial table can join after this loop. The loop expects the list
    // itself to climb strictly in value, starting above zero.
    std::vector<const ChestLootTable*> kinds = ConfigurationPreset::Reference().ChestLootTables;
    float valueOfTheCheaperKind = 0;
    for (const ChestLootTable* kind : kinds) {
        EXPECT_GT(kind->ExpectedSingleItemHardCurrencyValue(), valueOfTheCheaperKind) << kind->AssetName();
        EXPECT_GT(kind->EmpiricalChestHardCurrencyExpectedValue(300, 3, 1),
                  kind->EmpiricalChestHardCurrencyExpectedValue(300, 3, 0));
        valueOfTheCheaperKind = kind->ExpectedSingleItemHardCurrencyValue();
    }

    kinds.push_back(ConfigurationPreset::Reference().TutorialChestLootTable);
    for (const ChestLootTable* kind : kinds) {
        EXPECT_LE(kind->TreasureCosts, ResourceManager::MaxTreasurePoints());
        EXPECT_EQ(kind->GetRewards(3).size(), 3u);
        for (const LootTableItemWrapper& row : kind->GetUniqueLootTableItems()) {
            const RewardItemBase* reward = row.Item.RewardItem;
            // Type and tier together must identify one reward within a table. If two rows shared
            // both, looking up one of them would return the other.
            EXPECT_EQ(kind->FindReward(reward->RewardType, reward->Tier), reward) << reward->AssetName();
            EXPECT_TRUE(reward->AsGenericRewardItem().Icon) << reward->AssetName();
            EXPECT_GT(reward->GetChestHardCurrencyPrice(), 0) << reward->AssetName();
        }
    }
}

TEST_F(ChestTest, ARollThatTheTablesNoLongerHoldIsRedrawnAndKeepsItsClaims) {
    StartGame();
    ChestData chest;
    chest.Open();
    EXPECT_FALSE(chest.Validate());

    // Tier 99 forces the redraw. Claim 2 must survive it, while claim 7 is dropped.
    chest.SelectedSlotIndices = {2, 7};
    chest.Rewards[0].Tier = 99;
    EXPECT_TRUE(chest.Validate());
    EXPECT_NE(chest.Rewards[0].Tier, 99);
    EXPECT_EQ(chest.SelectedSlotIndices, std::vector{2});
}

TEST_F(ChestTest, ASlotTappedRightAfterARerollIsGrantedOnce) {
    StartGame();
    Click("TreasureButton");
    RunFor(0.2);
    Click("OpenChest");
    RunFor(3);
    Click("RerollRewards");
    // A known reward in the first slot makes the payout predictable. The tap follows with no
    // RunFor after the reroll, which is the moment under test.
    Chest::ChestData().Rewards[0] = Asset::Load<RewardItemBase>("Gold50Reward").AsRewardItemWrapper();
    Click("LeftReward");
    RunFor(2);

    // Read after the tap and before accepting: from 500 gold the result must be 550, while a
    // second grant would make it 600.
    const int gold = PlayerResourceData::Current().Gold;
    Click("AcceptRewards");
    EXPECT_EQ(PlayerResourceData::Current().Gold, gold + 50);
}

TEST_F(ChestTest, TheBarMovesAgainAfterBeingHiddenInMidGlide) {
    StartGame();
    Click("TreasureButton");
    RunFor(0.2);
    Click("OpenChest");
    // Short enough to leave while the bar is still gliding. The glide cut off here must not keep
    // the later one from reaching 77.
    RunFor(0.3);
    Click("LeaveChest");
    RunFor(1.5);
    Click("TreasureButton");
    RunFor(0.2);

    ResourceManager::Instance->SetResource(ResourceType::ChestPoints, 77);
    RunFor(1.2);
    EXPECT_EQ(World::Find("ChestView/ChestPoints/Label")->Require<Label>().Text, "77 / 200");
}

} // namespace tarnhold
