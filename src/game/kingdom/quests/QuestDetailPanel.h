#pragma once

#include "game/framework/player/QuestIdentifier.h"
#include "game/framework/ui/PanelControllerBase.h"

namespace tarnhold {

struct BaseQuestData;
class Label;
class QuestDetailPanelContentBase;
class TextKey;

/// The popup about one quest. Its body is the content that suits the quest's mode.
class QuestDetailPanel final : public PanelControllerBase {
public:
    static void Describe(Schema<QuestDetailPanel>& schema);

    void OpenPopup(QuestIdentifier quest);
    void ClosePopup() { Object().SetActive(false); }
    void OnAdvanceQuestPressed();

    /// Closes the popup once its quest is completed.
    void UpdateContent() override;
    void UpdateEverySecond() override {}

    /// For the content.
    void SetAdvanceButton(bool shown, const TextKey& text);
    void SetAdvanceButtonInteractable(bool active);

    Handle<SceneObject> QuestAdvanceButton;
    Handle<Label> QuestAdvanceButtonText;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> _questTitle;
    std::vector<Handle<QuestDetailPanelContentBase>> _questDetailControllers;

    const BaseQuestData* _questData = nullptr;
    Handle<QuestDetailPanelContentBase> _activeQuestDetailPanel;
};

} // namespace tarnhold
