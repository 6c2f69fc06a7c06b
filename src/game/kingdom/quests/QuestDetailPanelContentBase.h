#pragma once

#include "engine/Scene.h"
#include "game/kingdom/quests/QuestData.h"

namespace tarnhold {

class QuestDetailPanel;

/// The body of the quest popup for the quests of one mode.
class QuestDetailPanelContentBase : public Component {
public:
    virtual QuestMode Mode() const = 0;
    virtual void UpdateContent(QuestDetailPanel& panel, const BaseQuestData& quest) = 0;
    virtual void OnAdvanceQuestPressed(QuestIdentifier quest) = 0;
};

} // namespace tarnhold
