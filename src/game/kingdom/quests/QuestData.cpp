/*
 * Registers the fields of the quest types with their schemas. A concrete stage or quest names its
 * base schema and lists just its own fields.
 */
#include "game/kingdom/quests/QuestData.h"

#include "game/kingdom/rewards/RewardItemBase.h"

namespace tarnhold {

DESCRIBE(QuestFragmentData) {
    FIELDS(Type, Icon, NameLocalizationKey);
}

DESCRIBE(QuestLevelRequirement) {
    FIELDS(LevelRequirement);
}

DESCRIBE(QuestFragmentRequirement) {
    FIELDS(FragmentType, Amount);
}

DESCRIBE(BaseQuestStage) {
    FIELDS(QuestSummaryTrackerIcon, Rewards);
}

DESCRIBE(BattleQuestStage) {
    schema.Base<BaseQuestStage>();
    FIELDS(LocalOpponent, LocalOpponentCastle, RemoteOpponentCastleData, BattleStartDialogue, BattleEndDialogue,
           QuestProgressDisplayIcon);
}

// Both requirements are held by value, and Requirements() returns pointers to them, which are
// valid only as long as the quest itself.
DESCRIBE(BaseQuestData) {
    FIELDS(QuestIdentifier, QuestMode, QuestType, QuestTrackerIcon, QuestTitle, Rewards, LevelRequirement,
           FragmentRequirement);
}

// Stages() points into BattleQuestStages, so growing that vector can leave earlier results
// dangling.
DESCRIBE(MultistageBattleQuestData) {
    schema.Base<BaseQuestData>();
    FIELDS(QuestStoryLocalizationKey, DisplayProgressRewardStage, BattleQuestStages);
}

} // namespace tarnhold
