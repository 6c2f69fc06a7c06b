#include "game/battle/modes/PvEBattleManager.h"

#include "engine/ui/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/screens/BattleResultScreen.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "rules/CastleID.h"

namespace tarnhold {

DESCRIBE(PvEBattleManager) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _enemyAIProfile, ToNextBattleButtonText);
    OPERATIONS(MoveToNextBattle);
}

void PvEBattleManager::OnCreate() {
    BattleManagerBase::OnCreate();
    _questIdentifier = PlayerManager::Instance->ActiveBattleQuest;
    _questData = QuestDataStore::Reference().GetQuestDataOrDefault<MultistageBattleQuestData>(_questIdentifier);
    const QuestProgression* progression = QuestManager::Instance->GetQuestProgressionOrDefault(_questIdentifier);
    if (!_questData || !progression || progression->CurrentStageIndex >= _questData->StageCount()) {
        SetEnabled(false);
        throw std::runtime_error(fmt::format("The quest {} has no battle to fight", _questIdentifier));
    }
    _questStage = &_questData->Stage(progression->CurrentStageIndex);
}

void PvEBattleManager::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles();
    StartRoutine(PvECountdownOverTimer(IslandApproachTime));
}

Routine PvEBattleManager::PvECountdownOverTimer(float time) {
    _startDialogue = StartRoutine(DialogueManager::Play(_questStage->BattleStartDialogue));
    co_await CountdownOverTimer(time);
}

void PvEBattleManager::CreateCastles() {
    CreateCastleFromBlueprint(CastleID::CastleA);
    CreateCastle(CastleID::CastleB, _questStage->RawOpponentData());
    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    DriveByComputer(CastleID::CastleB, *_enemyAIProfile);
    FlipAndPositionCastles();
}

bool PvEBattleManager::VictoryEndsBattle() const {
    return _questStage->BattleEndDialogue == DialogueType::Undefined;
}

Routine PvEBattleManager::SetBattleResult(float time, tarnhold::BattleResultState pending) {
    StopComputerPlayers();
    co_await BattleManagerBase::SetBattleResult(time, pending);
    const bool isLeaving = StateManager::Instance->HasRequest();
    if (BattleResultState != BattleResultState::Victory || VictoryEndsBattle() || isLeaving) co_return;
    co_await DialogueManager::Play(_questStage->BattleEndDialogue);
    OnBattleOverVictory();
}

void PvEBattleManager::OnBattleOverVictory() {
    _field->ResultScreen->ShowOutcome(BattleResultState::Victory);
    DisplayBattleRewards();
}

void PvEBattleManager::OnBattleOverDefeat() {
    _field->ResultScreen->ShowOutcome(BattleResultState::Defeat);
    DisplayBattleRewards();
}

void PvEBattleManager::DisplayBattleRewards() {
    using Key = LocalizationKey;
    const bool won = BattleResultState == BattleResultState::Victory;
    _field->ResultScreen->ShowSummary(
        Translate(won ? Key::QuestBattleQuestUpdated : Key::QuestBattleQuestStageFailedDescription));
    ToNextBattleButtonText->Text = Translate(won ? Key::BattleButtonNextBattle : Key::QuestBattleTryAgain);
    if (won) WinStage();
}

void PvEBattleManager::WinStage() {
    Log::Info("Rewards {}", _questStage->Rewards.size());
    for (const RewardItemBase* reward : _questStage->Rewards) {
        Log::Info("Reward item{}", reward->GetNameKey().Name());
        reward->AddRewardToInventory();
    }
    PopupManager::Instance->GenericRewardsPopup->ShowRewards(_questStage->Rewards);
    QuestManager::Instance->AdvanceQuest(_questIdentifier);

    if (_questStage != &_questData->BattleQuestStages.back()) return;
    _field->ResultScreen->Close();
    PlayerManager::Instance->ShowQuestRewardsOnReturn = true;
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
}

void PvEBattleManager::MoveToNextBattle() {
    // Leaving has ended the quest battle already, and there would be no stage to load.
    if (!StateManager::Instance->HasRequest()) StateManager::Instance->FadeTo(NextGameState::ToPvEBattle);
}

} // namespace tarnhold
