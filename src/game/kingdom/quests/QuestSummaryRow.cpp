/*
 * Shows one quest in the tracker, with title and icon from the quest catalogue and its state asked
 * anew from `QuestManager` at each update. `Initialize` has to run first, because it sets the
 * quest and the data that the other methods read. `UpdateContents` ends in `UpdateTracker`, which
 * chooses between a state icon and a progress text.
 */
#include "game/kingdom/quests/QuestSummaryRow.h"

#include "engine/Widgets.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/quests/QuestSummaryPanel.h"

namespace tarnhold {

DESCRIBE(QuestSummaryRow) {
    FIELDS(_questIcon, _questTitle, _progressText, _progressIconBase, _doneIcon, _newIcon);
    OPERATIONS(OnQuestSummaryRowTapped);
}

void QuestSummaryRow::Initialize(QuestIdentifier quest) {
    _quest = quest;
    _questData = QuestDataStore::Reference().GetQuestDataOrDefault(quest);
    if (_questData) return;
    Log::Error("Could not find quest data for quest identifier {}", quest);
    Object().SetActive(false);
}

void QuestSummaryRow::OnQuestSummaryRowTapped() {
    QuestSummaryPanel::OpenQuestPopup(_quest);
}

void QuestSummaryRow::UpdateContents() {
    // Still null if `Initialize` found no data. `ProgressText` relies on this check when it reads
    // the stages.
    if (!_questData) return;
    _questTitle->Text = Translate(_questData->QuestTitle);
    _questIcon->Sprite = _questData->QuestTrackerIcon;
    UpdateTracker();
}

void QuestSummaryRow::UpdateTracker() {
    const QuestManager& quests = *QuestManager::Instance;
    const bool isDone = quests.CanCompleteQuest(_quest);
    const bool isNew = quests.CanStartQuest(_quest);
    _doneIcon->SetActive(isDone);
    _newIcon->SetActive(isNew);
    _progressIconBase->SetActive(isDone || isNew);
    _progressText->Object().SetActive(!isDone && !isNew);
    if (!isDone && !isNew) _progressText->Text = ProgressText();
}

std::string QuestSummaryRow::ProgressText() const {
    const QuestManager& quests = *QuestManager::Instance;
    // Before the start, the text sets fragments owned against fragments needed, such as "3/10" and
    // a sprite. Without a fragment requirement it is empty.
    if (quests.GetQuestStatus(_quest) != QuestStatus::Started) {
        const auto* needed =
            quests.GetQuestRequirementOrDefault<QuestFragmentRequirement>(_quest, QuestRequirement::Fragments);
        return needed ? fmt::format("{}/{} <sprite=40>", quests.GetFragmentsOwned(needed->FragmentType), needed->Amount)
                      : "";
    }

    const int stage = quests.GetQuestProgressionOrDefault(_quest)->CurrentStageIndex;
    const int stages = _questData->StageCount();
    // The index counts from 0, the text from 1: index 1 of 3 gives "2/3" with that stage's icon,
    // if it has one above 0. At index 2, the last, 3 < 3 fails and no icon is added.
    const int icon = stage + 1 < stages ? _questData->TrackerIconOfStage(stage) : 0;
    return fmt::format("{}/{}{}", stage + 1, stages, icon > 0 ? fmt::format(" <sprite={}>", icon) : "");
}

} // namespace tarnhold
