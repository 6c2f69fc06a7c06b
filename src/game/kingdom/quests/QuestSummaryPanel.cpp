/*
 * Keeps the quest tracker in step with QuestManager. Quest updates, language changes and the
 * toggle all end in UpdateContents, which first brings the rows in line with the tracked quests
 * and then sets the icon and the title, whose text depends on whether rows exist. The
 * subscriptions last while the panel is enabled. A tap on the panel opens the popup for the first
 * row's quest.
 */
#include "game/kingdom/quests/QuestSummaryPanel.h"

#include "engine/Widgets.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/quests/QuestSummaryRow.h"
#include "game/kingdom/screen/KingdomCanvasController.h"

namespace tarnhold {

DESCRIBE(QuestSummaryPanel) {
    FIELDS(_summaryPanel, _namePlate, _notificationIcon, _panelTitle, _questSummaryRowTemplate, _questSummaryRowsRoot);
    OPERATIONS(OnToggleQuestSummary, OnQuestSummaryPanelTapped);
}

void QuestSummaryPanel::OnEnable() {
    QuestManager::Instance->OnQuestUpdated.Subscribe(this, [this](QuestIdentifier) { UpdateContents(); });
    TranslationService::Instance->OnLanguageChanged.Subscribe(this, &QuestSummaryPanel::UpdateContents);
    UpdateContents();
}

void QuestSummaryPanel::OnDisable() {
    if (QuestManager::Instance) QuestManager::Instance->OnQuestUpdated.Unsubscribe(this);
    if (TranslationService::Instance) TranslationService::Instance->OnLanguageChanged.Unsubscribe(this);
}

void QuestSummaryPanel::OnToggleQuestSummary() {
    PlayerData::Current().QuestPanelToggle = !PlayerData::Current().QuestPanelToggle;
    UpdateContents();
}

void QuestSummaryPanel::OnQuestSummaryPanelTapped() {
    if (!_questRows.empty()) OpenQuestPopup(_questRows.front()->Quest());
}

void QuestSummaryPanel::OpenQuestPopup(QuestIdentifier quest) {
    KingdomCanvasController::Instance->OpenQuestDetailPanel(quest);
}

void QuestSummaryPanel::UpdateContents() {
    UpdateRows();

    const QuestManager& quests = *QuestManager::Instance;
    // Looks at all tracked quests, including those beyond the row limit, so the icon can show for
    // a quest without a row.
    _notificationIcon->SetActive(std::ranges::any_of(quests.GetTrackedQuests(), [&](QuestIdentifier quest) {
        return quests.CanStartQuest(quest) || quests.CanCompleteQuest(quest);
    }));
    const bool unfolded = PlayerData::Current().QuestPanelToggle;
    _summaryPanel->SetActive(unfolded);
    _namePlate->SetActive(!unfolded);
    _panelTitle->Text = Translate(_questRows.empty() ? LocalizationKey::QuestTrackerTitleNoActiveQuests
                                                     : LocalizationKey::QuestTrackerTitleActiveQuests);

    // The flag is cleared before the popup opens, so later updates do not offer the rewards again,
    // even when none were waiting.
    if (std::exchange(PlayerManager::Instance->ShowQuestRewardsOnReturn, false)) OfferWaitingRewards();
}

void QuestSummaryPanel::UpdateRows() {
    std::vector<QuestIdentifier> tracked = QuestManager::Instance->GetTrackedQuests();
    // The sort goes by the identifiers' order, which decides who gets a free row first.
    std::ranges::sort(tracked);
    // Rows of quests that are no longer tracked go before new ones are added, which frees places
    // under the limit. With a limit of 1 and two quests tracked, the second gets its row only once
    // the first is gone.
    std::erase_if(_questRows, [&](QuestSummaryRow* row) {
        const bool isGone = !Contains(tracked, row->Quest());
        if (isGone) row->Object().Destroy();
        return isGone;
    });

    for (const QuestIdentifier quest : tracked) {
        if (std::ssize(_questRows) >= QuestDataStore::Reference().MaxDisplayedQuestsInTracker) break;
        if (!FindBy(_questRows, quest, &QuestSummaryRow::Quest))
            _questRows.emplace_back(_questSummaryRowTemplate.Instantiate<QuestSummaryRow>(_questSummaryRowsRoot))
                ->Initialize(quest);
    }
    for (QuestSummaryRow* row : _questRows) row->UpdateContents();
}

void QuestSummaryPanel::OfferWaitingRewards() {
    // The return stops at the first quest ready to complete, in saved order, so one popup opens at
    // most.
    for (const QuestProgression& active : QuestManager::Instance->GetActiveQuests())
        if (QuestManager::Instance->CanCompleteQuest(active.QuestIdentifier))
            return OpenQuestPopup(active.QuestIdentifier);
}

} // namespace tarnhold
