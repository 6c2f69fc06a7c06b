#pragma once

#include "engine/render/Sprite.h"
#include "game/castle/CastleTextAssets.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/quests/QuestFragmentType.h"
#include "game/kingdom/quests/QuestIdentifier.h"
#include "game/onboarding/dialogue/DialogueType.h"

namespace tarnhold {

class RewardItemBase;

NAMED_ENUM(QuestMode, Undefined, MultistageBattle);
NAMED_ENUM(QuestType, Unique, Repeatable);
NAMED_ENUM(QuestProgressDisplayIcon, Castle, Boss, Treasure);

struct QuestFragmentData {
    static void Describe(Schema<QuestFragmentData>& schema);

    QuestFragmentType Type{};
    Sprite Icon;
    TextKey NameLocalizationKey;
};

/// The quest stays hidden below this player level.
struct QuestLevelRequirement {
    static void Describe(Schema<QuestLevelRequirement>& schema);

    int LevelRequirement = 0;
};

/// Starting the quest uses these fragments up.
struct QuestFragmentRequirement {
    static void Describe(Schema<QuestFragmentRequirement>& schema);

    QuestFragmentType FragmentType{};
    int Amount = 0;
};

/// One battle of a quest.
struct BattleQuestStage {
    static void Describe(Schema<BattleQuestStage>& schema);

    /// The opponent's castle, as JSON.
    const std::string& RawOpponentData() const {
        return LocalOpponent ? LocalOpponentCastle.Text : RemoteOpponentCastleData;
    }

    /// The number of an inline picture for the tracker; 0 for none.
    int QuestSummaryTrackerIcon = 0;
    std::vector<const RewardItemBase*> Rewards;
    bool LocalOpponent = true;
    CastleText LocalOpponentCastle;
    std::string RemoteOpponentCastleData;
    DialogueType BattleStartDialogue{};
    DialogueType BattleEndDialogue{};
    tarnhold::QuestProgressDisplayIcon QuestProgressDisplayIcon{};
};

/// What quests of every mode have.
struct BaseQuestData {
    static void Describe(Schema<BaseQuestData>& schema);
    virtual ~BaseQuestData() = default;

    virtual int StageCount() const = 0;
    /// The `QuestSummaryTrackerIcon` of a stage.
    virtual int TrackerIconOfStage(int index) const = 0;

    tarnhold::QuestIdentifier QuestIdentifier{};
    tarnhold::QuestMode QuestMode{};
    tarnhold::QuestType QuestType{};
    Sprite QuestTrackerIcon;
    TextKey QuestTitle;
    /// For completing the whole quest.
    std::vector<const RewardItemBase*> Rewards;
    QuestLevelRequirement LevelRequirement;
    QuestFragmentRequirement FragmentRequirement;
};

/// A chain of battles against fixed castles.
struct MultistageBattleQuestData final : BaseQuestData {
    static void Describe(Schema<MultistageBattleQuestData>& schema);

    int StageCount() const override { return static_cast<int>(BattleQuestStages.size()); }
    int TrackerIconOfStage(int index) const override { return Stage(index).QuestSummaryTrackerIcon; }
    /// Throws past the last stage.
    const BattleQuestStage& Stage(int index) const { return BattleQuestStages.at(static_cast<size_t>(index)); }

    TextKey QuestStoryLocalizationKey;
    /// Whether the row of stages ends with a treasure.
    bool DisplayProgressRewardStage = false;
    std::vector<BattleQuestStage> BattleQuestStages;
};

} // namespace tarnhold
