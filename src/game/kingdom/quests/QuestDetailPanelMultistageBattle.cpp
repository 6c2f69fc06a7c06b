/*
 * Fills the quest popup for quests fought as a chain of battles. UpdateContent chooses between two
 * views by whether the quest has a saved record: without one it shows the map pieces and the
 * fragments needed, with one a row of stage icons. The text on the panel's button follows the same
 * choice, and OnAdvanceQuestPressed asks QuestManager again what the press means. A press uses up
 * _canAdvance, which enabling the component restores.
 */
#include "game/kingdom/quests/QuestDetailPanelMultistageBattle.h"

#include "engine/Widgets.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestDetailPanel.h"
#include "game/kingdom/quests/QuestDetailProgressDisplayIcon.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

namespace {

constexpr float MissingFragmentAlpha = 0.5f;

} // namespace

DESCRIBE(QuestDetailPanelMultistageBattle) {
    FIELDS(_questStory, _currentTaskText, _fragmentsCollectedRoot, _fragmentsOwned, _fragmentsRemaining,
           _mapFragmentImages, _stageProgressDisplay, _stageProgressIconContainer);
}

void QuestDetailPanelMultistageBattle::OnAdvanceQuestPressed(QuestIdentifier quest) {
    // The flag is cleared before the quest advances, because the update sent by a start shows the
    // content anew and sets it again. Clearing it afterwards would leave the button dead.
    if (!std::exchange(_canAdvance, false)) return;
    QuestManager& quests = *QuestManager::Instance;
    // With the button shown, a quest that can neither start nor complete still has stages to win,
    // so the press leads to battle.
    if (quests.CanStartQuest(quest) || quests.CanCompleteQuest(quest)) return quests.AdvanceQuest(quest);
    PlayerManager::Instance->StartQuestBattle(quest);
    KingdomStateManager::Instance->GoToPvEBattle();
}

void QuestDetailPanelMultistageBattle::UpdateContent(QuestDetailPanel& panel, const BaseQuestData& quest) {
    Log::Info("QuestDetailPanelMultistageBattle UpdateContent");
    const MultistageBattleQuestData& battles = TypedQuestData(quest);
    const QuestManager& quests = *QuestManager::Instance;
    const QuestProgression* progression = quests.GetQuestProgressionOrDefault(quest.QuestIdentifier);
    const bool allWon = quests.CanCompleteQuest(quest.QuestIdentifier);

    _questStory->Text = Translate(battles.QuestStoryLocalizationKey);
    _fragmentsCollectedRoot->SetActive(!progression);
    _stageProgressDisplay->SetActive(progression);
    _currentTaskText->Object().SetActive(!allWon);
    if (progression) {
        _currentTaskText->Text = Translate(LocalizationKey::QuestDetailMultistageBattleTask);
        ShowStages(battles, progression->CurrentStageIndex);
        panel.SetAdvanceButton(true, allWon ? LocalizationKey::QuestDetailStageButtonClaimRewards
                                            : LocalizationKey::QuestDetailStageButtonBattle);
    } else {
        _currentTaskText->Text = Translate(LocalizationKey::QuestDetailFragmentRequirementTask);
        if (const auto* needed = quests.GetQuestRequirementOrDefault<QuestFragmentRequirement>(
                quest.QuestIdentifier, QuestRequirement::Fragments))
            ShowFragments(*needed);
        panel.SetAdvanceButton(quests.CanStartQuest(quest.QuestIdentifier),
                               LocalizationKey::QuestDetailStageButtonStartQuest);
    }
}

void QuestDetailPanelMultistageBattle::ShowFragments(const QuestFragmentRequirement& needed) {
    const int owned = QuestManager::Instance->GetFragmentsOwned(needed.FragmentType);
    // Pieces fill from the front, and the missing amount is counted back from the end. With 9
    // pieces, 9 needed and 4 owned, 9 - (9 - 4) = 4, so pieces 0 to 3 are opaque and 4 to 8 half
    // transparent. Owning more than needed puts the limit past the end, and every piece is opaque.
    const auto firstMissing = std::ssize(_mapFragmentImages) - (needed.Amount - owned);
    for (int index = 0; Image * piece : _mapFragmentImages)
        piece->Tint = Color::White().WithAlpha(index++ < firstMissing ? 1 : MissingFragmentAlpha);
    _fragmentsOwned->Text = std::to_string(owned);
    _fragmentsRemaining->Text = std::to_string(needed.Amount);
}

void QuestDetailPanelMultistageBattle::ShowStages(const MultistageBattleQuestData& quest, int currentStage) {
    const int stages = quest.StageCount();
    // With 3 stages and a reward stage, 4 icons are shown. At currentStage 3 the first three are
    // completed and the treasure is active.
    const int shown = stages + (quest.DisplayProgressRewardStage ? 1 : 0);
    const Template& iconTemplate = QuestDataStore::Reference().QuestDetailProgressDisplayIconTemplate;
    // Icons are kept between calls and only added, so a shorter quest hides the surplus below.
    while (std::ssize(_progressDisplayIcons) < shown)
        _progressDisplayIcons.emplace_back(
            iconTemplate.Instantiate<QuestDetailProgressDisplayIcon>(_stageProgressIconContainer));

    using enum QuestProgressDisplayStatus;
    for (int stage = 0; QuestDetailProgressDisplayIcon * icon : _progressDisplayIcons) {
        icon->Object().SetActive(stage < shown);
        icon->Refresh(stage == currentStage  ? Active
                      : stage < currentStage ? Completed
                                             : Upcoming,
                      stage < stages ? quest.Stage(stage).QuestProgressDisplayIcon
                                     : QuestProgressDisplayIcon::Treasure);
        ++stage;
    }
}

} // namespace tarnhold
