#pragma once

#include "engine/render/Sprite.h"
#include "game/battle/modes/DialogueType.h"
#include "game/castle/CastleTextAssets.h"
#include "game/framework/player/QuestFragmentType.h"
#include "game/framework/player/QuestIdentifier.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/quests/QuestRequirement.h"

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

/// What a quest asks of the player before it starts.
struct BaseQuestRequirement {
    virtual ~BaseQuestRequirement() = default;
    virtual QuestRequirement RequirementType() const = 0;
};

/// The quest stays hidden below this player level.
struct QuestLevelRequirement final : BaseQuestRequirement {
    static void Describe(Schema<QuestLevelRequirement>& schema);
    QuestRequirement RequirementType() const override { return QuestRequirement::Level; }

    int LevelRequirement = 0;
};

/// Starting the quest uses these fragments up.
struct QuestFragmentRequirement final : BaseQuestRequirement {
    static void Describe(Schema<QuestFragmentRequirement>& schema);
    QuestRequirement RequirementType() const override { return QuestRequirement::Fragments; }

    QuestFragmentType FragmentType{};
    int Amount = 0;
};

/// One stage of a quest, of whatever mode.
struct BaseQuestStage {
    static void Describe(Schema<BaseQuestStage>& schema);
    virtual ~BaseQuestStage() = default;

    /// The number of an inline picture for the tracker; 0 for none.
    int QuestSummaryTrackerIcon = 0;
    std::vector<const RewardItemBase*> Rewards;
};

/// One battle of a quest.
struct BattleQuestStage final : BaseQuestStage {
    static void Describe(Schema<BattleQuestStage>& schema);

    /// The opponent's castle, as JSON.
    const std::string& RawOpponentData() const {
        return LocalOpponent ? LocalOpponentCastle.Text : RemoteOpponentCastleData;
    }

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

    virtual std::vector<const BaseQuestStage*> Stages() const = 0;
    /// Those that a start asks for, in the order they are checked.
    virtual std::vector<const BaseQuestRequirement*> Requirements() const {
        return {&LevelRequirement, &FragmentRequirement};
    }
    int StageCount() const { return static_cast<int>(Stages().size()); }
    /// The `QuestSummaryTrackerIcon` of a stage.
    int TrackerIconOfStage(int index) const { return Stages().at(static_cast<size_t>(index))->QuestSummaryTrackerIcon; }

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

    std::vector<const BaseQuestStage*> Stages() const override {
        std::vector<const BaseQuestStage*> stages;
        stages.reserve(BattleQuestStages.size());
        for (const BattleQuestStage& stage : BattleQuestStages) stages.push_back(&stage);
        return stages;
    }
    /// Throws past the last stage.
    const BattleQuestStage& Stage(int index) const { return BattleQuestStages.at(static_cast<size_t>(index)); }

    TextKey QuestStoryLocalizationKey;
    /// Whether the row of stages ends with a treasure.
    bool DisplayProgressRewardStage = false;
    std::vector<BattleQuestStage> BattleQuestStages;
};

} // namespace tarnhold
