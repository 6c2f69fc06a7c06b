/*
 * Follows one quest from the level that reveals it, through gathering fragments and advancing its
 * stages, to its single payout. The tests take levels, amounts and rewards from the quest's own
 * data, so rebalancing it does not break them. AdvanceQuest is the one call that starts, advances
 * and completes the quest, and its effect depends on how far the quest has come.
 */
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/kingdom/chests/ChestLootTable.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

constexpr QuestIdentifier Quest = QuestIdentifier::StarCallerUnlock;
constexpr QuestFragmentType Fragment = QuestFragmentType::StarCallerUnlock;

class QuestTest : public GameTest {
protected:
    static const BaseQuestData& Data() { return *QuestDataStore::Reference().GetQuestDataOrDefault(Quest); }

    // Whether fragments drop is judged by chance: 100 rewards from the first chest table make a
    // miss unlikely while they are on offer. When they are not, the count must be exactly zero.
    static bool ChestsDropFragments() {
        const auto everything = ConfigurationPreset::Reference().GetChestLootTable(0).GetRewards(100);
        return std::ranges::count(everything, ChestRewardType::MainQuestFragment, &RewardItemBase::RewardType) > 0;
    }
};

} // namespace

TEST_F(QuestTest, AppearsWithItsLevelAndDropsFragmentsUntilThereAreEnough) {
    StartGame();
    QuestManager& quests = *QuestManager::Instance;
    EXPECT_TRUE(quests.GetTrackedQuests().empty());
    EXPECT_FALSE(ChestsDropFragments());

    // The level is written straight into the data, so the manager needs a moment to notice it
    // before the quest is tracked.
    PlayerData::Current().PlayerLevel = Data().LevelRequirement.LevelRequirement;
    RunFor(0.1);
    EXPECT_EQ(quests.GetTrackedQuests(), std::vector{Quest});
    EXPECT_NE(World::Find("QuestRow"), nullptr);
    EXPECT_TRUE(ChestsDropFragments());

    // None are owned yet, so taking one away is refused instead of leaving a negative count.
    EXPECT_FALSE(quests.UpdateFragments(Fragment, -1));
    // One fragment short: if 10 are needed, 9 are owned and AdvanceQuest must not create a
    // progression. The tenth, added below, makes the quest startable and stops the drops.
    quests.UpdateFragments(Fragment, Data().FragmentRequirement.Amount - 1);
    quests.AdvanceQuest(Quest);
    EXPECT_EQ(quests.GetQuestProgressionOrDefault(Quest), nullptr);

    quests.UpdateFragments(Fragment, 1);
    EXPECT_TRUE(quests.CanStartQuest(Quest));
    EXPECT_FALSE(ChestsDropFragments());
}

TEST_F(QuestTest, FindsEachKindOfRequirementAndNoneForNone) {
    StartGame();
    const QuestManager& quests = *QuestManager::Instance;
    // Addresses are compared, so the very requirement held in the quest's data must come back, not
    // an equal copy.
    EXPECT_EQ(quests.GetQuestRequirementOrDefault<QuestLevelRequirement>(Quest, QuestRequirement::Level),
              &Data().LevelRequirement);
    EXPECT_EQ(quests.GetQuestRequirementOrDefault<QuestFragmentRequirement>(Quest, QuestRequirement::Fragments),
              &Data().FragmentRequirement);
    EXPECT_EQ(quests.GetQuestRequirementOrDefault<QuestLevelRequirement>(Quest, QuestRequirement::None), nullptr);
    // The wrong kind for the type answers none rather than a misread requirement.
    EXPECT_EQ(quests.GetQuestRequirementOrDefault<QuestLevelRequirement>(Quest, QuestRequirement::Fragments), nullptr);
}

TEST_F(QuestTest, TakesItsFragmentsAdvancesByStagesAndPaysOnce) {
    PrepareSave("veteran");
    StartGame();
    QuestManager& quests = *QuestManager::Instance;
    // Twice the price, so that starting the quest visibly takes the required amount once and
    // leaves the same amount over.
    quests.UpdateFragments(Fragment, 2 * Data().FragmentRequirement.Amount);
    quests.AdvanceQuest(Quest);
    EXPECT_EQ(quests.GetFragmentsOwned(Fragment), Data().FragmentRequirement.Amount);

    // With two stages, the call above starts the quest and these two pass the stages. The next
    // call completes it and pays, and the one after that must do nothing.
    for (int stage = 0; stage < Data().StageCount(); ++stage) {
        EXPECT_FALSE(quests.CanCompleteQuest(Quest));
        quests.AdvanceQuest(Quest);
    }
    const int gold = PlayerResourceData::Current().Gold;
    quests.AdvanceQuest(Quest);
    quests.AdvanceQuest(Quest);
    EXPECT_EQ(quests.GetQuestStatus(Quest), QuestStatus::Completed);
    EXPECT_EQ(PlayerResourceData::Current().Gold, gold + Data().Rewards.back()->GetRewardAmount());
    EXPECT_TRUE(quests.GetTrackedQuests().empty());
}

} // namespace tarnhold
