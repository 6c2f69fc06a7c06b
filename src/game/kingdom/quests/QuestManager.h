#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/player/QuestFragmentType.h"
#include "game/framework/player/QuestProgression.h"
#include "game/kingdom/quests/QuestRequirement.h"

namespace tarnhold {

struct BattleQuestStage;

/// Keeps the player's quest progress and fragments, and decides what may start or complete.
/// For a quest that the catalogue lacks, every question is answered with no and every command does nothing.
class QuestManager final : public ImmortalSingletonBase<QuestManager> {
public:
    static void Describe(Schema<QuestManager>& schema);

    /// The saved record itself, or null before the quest's first start. Do not keep it.
    QuestProgression* GetQuestProgressionOrDefault(QuestIdentifier quest) const;
    /// `NotStarted` also for a quest that is still hidden.
    QuestStatus GetQuestStatus(QuestIdentifier quest) const;
    /// Started and not yet completed, in saved order.
    std::vector<QuestProgression> GetActiveQuests() const;
    std::vector<QuestProgression> GetCompletedQuests() const;
    /// Visible but not started; the tracked ones are those and the started ones. Both in the catalogue's order.
    std::vector<QuestIdentifier> GetOpenQuests() const;
    std::vector<QuestIdentifier> GetTrackedQuests() const;
    /// The stage to win next. Null before the start and after the last stage.
    const BattleQuestStage* GetCurrentStageDataOrDefault(QuestIdentifier quest) const;

    bool CheckQuestRequirements(QuestIdentifier quest, bool excludeFragmentCheck) const;
    /// The quest's first requirement of that type; null for `None` or when there is none.
    template <class T>
    const T* GetQuestRequirementOrDefault(QuestIdentifier quest, QuestRequirement requirementType) const;
    bool CanStartQuest(QuestIdentifier quest) const;
    bool CanCompleteQuest(QuestIdentifier quest) const;

    /// The next step, whichever it is: starts the quest, completes it, or counts one more stage as won.
    void AdvanceQuest(QuestIdentifier quest);
    void StartQuest(QuestIdentifier quest);
    /// Grants the quest's rewards and shows them.
    void CompleteQuest(QuestIdentifier quest);
    /// Works out anew which quests are visible, and announces every quest.
    void RefreshQuests();

    int GetFragmentsOwned(QuestFragmentType type) const;
    /// Adds a signed amount, without saving. False, and no change, when that would leave fewer than none.
    bool UpdateFragments(QuestFragmentType type, int amount);
    /// True while an open quest lacks fragments.
    bool ShouldDropFragmentsFromChest() const;

    Event<QuestIdentifier> OnQuestUpdated;

private:
    void OnStart() override;
    void OnUpdate() override;

    void AdvanceQuestStatus(QuestIdentifier quest);
    /// Takes what a start costs.
    void ResolveQuestRequirements(QuestIdentifier quest);
    void RebuildStatuses();
    void Announce(QuestIdentifier quest);

    OrderedMap<QuestIdentifier, QuestStatus> _allQuests;
    /// The player level that `_allQuests` was worked out for.
    int _refreshedAtLevel = 0;
};

} // namespace tarnhold
