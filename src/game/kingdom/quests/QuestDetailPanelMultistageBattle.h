#pragma once

#include "game/kingdom/quests/QuestDetailPanelContentBase.h"

namespace tarnhold {

class Image;
class Label;
class QuestDetailProgressDisplayIcon;

/// Shows the map that the fragments make up before a chain of battles starts, and its stages afterwards.
class QuestDetailPanelMultistageBattle final : public QuestDetailPanelContentBase {
public:
    static void Describe(Schema<QuestDetailPanelMultistageBattle>& schema);

    QuestMode Mode() const override { return QuestMode::MultistageBattle; }
    void UpdateContent(QuestDetailPanel& panel, const BaseQuestData& quest) override;
    /// Starts the quest, sails for its next battle or claims its rewards. Acts once for each showing.
    void OnAdvanceQuestPressed(QuestIdentifier quest) override;

private:
    void OnEnable() override { _canAdvance = true; }

    static const MultistageBattleQuestData& TypedQuestData(const BaseQuestData& quest) {
        return dynamic_cast<const MultistageBattleQuestData&>(quest);
    }
    void ShowFragments(const QuestFragmentRequirement& needed);
    void ShowStages(const MultistageBattleQuestData& quest, int currentStage);

    Handle<Label> _questStory;
    Handle<Label> _currentTaskText;
    Handle<SceneObject> _fragmentsCollectedRoot;
    Handle<Label> _fragmentsOwned;
    Handle<Label> _fragmentsRemaining;
    std::vector<Handle<Image>> _mapFragmentImages;
    Handle<SceneObject> _stageProgressDisplay;
    Handle<SceneObject> _stageProgressIconContainer;

    std::vector<Handle<QuestDetailProgressDisplayIcon>> _progressDisplayIcons;
    bool _canAdvance = false;
};

} // namespace tarnhold
