/*
 * Opens the popup for one quest, picks the content component whose mode matches the quest's, and
 * hands the drawing and the button press on to it. OpenPopup sets the quest and the content that
 * the later calls work on. While enabled, the panel listens to QuestManager, so a press that
 * advances the quest comes back as an update that redraws the content or closes the popup.
 */
#include "game/kingdom/quests/QuestDetailPanel.h"

#include "engine/Widgets.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestDetailPanelContentBase.h"
#include "game/kingdom/quests/QuestManager.h"

namespace tarnhold {

DESCRIBE(QuestDetailPanel) {
    schema.Base<PanelControllerBase>();
    FIELDS(_questTitle, QuestAdvanceButton, QuestAdvanceButtonText, _questDetailControllers);
    OPERATIONS(ClosePopup, OnAdvanceQuestPressed);
}

void QuestDetailPanel::OnEnable() {
    if (_initialize) Initialize();
    QuestManager::Instance->OnQuestUpdated.Subscribe(this, [this](QuestIdentifier quest) {
        if (_questData && quest == _questData->QuestIdentifier) UpdateContent();
    });
}

void QuestDetailPanel::OnDisable() {
    // At shutdown the manager may be gone before the panel, hence the check.
    if (QuestManager::Instance) QuestManager::Instance->OnQuestUpdated.Unsubscribe(this);
}

void QuestDetailPanel::OpenPopup(QuestIdentifier quest) {
    _questData = QuestDataStore::Reference().GetQuestDataOrDefault(quest);
    if (!_questData) {
        Log::Error("Could not open quest details - quest data not found in quest data store for identifier {}", quest);
        return ClosePopup();
    }
    const auto* content = FindBy(_questDetailControllers, _questData->QuestMode, &QuestDetailPanelContentBase::Mode);
    if (!content) {
        Log::Error("Could not find quest panel content for quest mode {}. Make sure to add a panel that maps to that "
                   "quest mode in QuestDetailPanel",
                   _questData->QuestMode);
        return ClosePopup();
    }

    _activeQuestDetailPanel = *content;
    // Activation has to come first, because UpdateContent returns at once while the panel is
    // inactive. A quest that is already completed opens and closes again within this call.
    Object().SetActive(true);
    UpdateContent();
}

void QuestDetailPanel::UpdateContent() {
    if (!Object().IsActiveSelf() || !_questData) return;
    if (QuestManager::Instance->GetQuestStatus(_questData->QuestIdentifier) == QuestStatus::Completed)
        return ClosePopup();

    _questTitle->Text = Translate(_questData->QuestTitle);
    // Showing the content anew is what lets its button act again after a start.
    for (QuestDetailPanelContentBase* content : _questDetailControllers) content->Object().SetActive(false);
    _activeQuestDetailPanel->Object().SetActive(true);
    _activeQuestDetailPanel->UpdateContent(*this, *_questData);
}

void QuestDetailPanel::OnAdvanceQuestPressed() {
    // Relies on OpenPopup having set both the quest and its content.
    _activeQuestDetailPanel->OnAdvanceQuestPressed(_questData->QuestIdentifier);
}

void QuestDetailPanel::SetAdvanceButton(bool shown, const TextKey& text) {
    SetAdvanceButtonInteractable(shown);
    QuestAdvanceButtonText->Text = Translate(text);
}

void QuestDetailPanel::SetAdvanceButtonInteractable(bool active) {
    QuestAdvanceButton->SetActive(active);
}

} // namespace tarnhold
