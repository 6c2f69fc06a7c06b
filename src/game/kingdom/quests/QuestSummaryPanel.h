#pragma once

#include "engine/Scene.h"
#include "game/framework/player/QuestIdentifier.h"

namespace tarnhold {

class Label;
class QuestSummaryRow;

/// The quest tracker: a row for each open or started quest, which the player can fold away.
class QuestSummaryPanel final : public Component {
public:
    static void Describe(Schema<QuestSummaryPanel>& schema);

    void UpdateContents();
    void OnToggleQuestSummary();
    /// Opens the first row's quest.
    void OnQuestSummaryPanelTapped();
    static void OpenQuestPopup(QuestIdentifier quest);

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateRows();
    static void OfferWaitingRewards();

    /// The first shows while the tracker is unfolded, the second while it is folded.
    Handle<SceneObject> _summaryPanel;
    Handle<SceneObject> _namePlate;
    Handle<SceneObject> _notificationIcon;
    Handle<Label> _panelTitle;
    Template _questSummaryRowTemplate;
    Handle<SceneObject> _questSummaryRowsRoot;

    std::vector<Handle<QuestSummaryRow>> _questRows;
};

} // namespace tarnhold
