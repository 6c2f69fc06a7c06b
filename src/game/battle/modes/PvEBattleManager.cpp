/*
 * Fights the battle of one quest stage with computer players on both sides and optional dialogues
 * before and after. OnCreate has to find the stage first, because the later steps dereference
 * _questStage and build _opponentCastle. When the stage has an end dialogue, a victory is held
 * back until SetBattleResult has played it. Showing the victory then also advances the quest
 * through WinStage.
 */
#include "game/battle/modes/PvEBattleManager.h"

#include "engine/ui/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/screens/BattleResultScreen.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/text/TranslationService.h"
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
    PvEStage stage = StageOf(_questIdentifier);
    if (!stage.Stage) {
        // Disabling comes before the throw, so that the manager is not left enabled with
        // _questStage still null.
        SetEnabled(false);
        throw std::runtime_error(fmt::format("The quest {} has no battle to fight", _questIdentifier));
    }
    _questData = stage.Quest;
    _questStage = stage.Stage;
    _opponentCastle = std::move(stage.OpponentCastle);
    _hasEndDialogue = stage.HasEndDialogue;
    _isLastStage = stage.IsLastStage;
}

void PvEBattleManager::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles();
    StartRoutine(PvECountdownOverTimer(IslandApproachTime));
}

Routine PvEBattleManager::PvECountdownOverTimer(float time) {
    std::optional<Routine> dialogue = OpeningDialogue(*_questStage);
    // The dialogue runs as a routine of its own beside the countdown, which does not wait for it
    // to end.
    if (dialogue) _startDialogue = StartRoutine(std::move(*dialogue));
    co_await CountdownOverTimer(time);
}

void PvEBattleManager::CreateCastles() {
    CreateCastleFromBlueprint(CastleID::CastleA);
    CreateCastle(CastleID::CastleB, _opponentCastle);
    DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    DriveByComputer(CastleID::CastleB, *_enemyAIProfile);
    FlipAndPositionCastles();
}

bool PvEBattleManager::VictoryEndsBattle() const {
    // With an end dialogue the answer is false, and SetBattleResult below calls
    // OnBattleOverVictory itself.
    return !_hasEndDialogue;
}

Routine PvEBattleManager::SetBattleResult(float time, tarnhold::BattleResultState pending) {
    StopComputerPlayers();
    co_await BattleManagerBase::SetBattleResult(time, pending);
    const bool isLeaving = StateManager::Instance->HasRequest();
    // Only a victory held back for its end dialogue goes past this line. Stopping when
    // VictoryEndsBattle is true keeps this routine from showing the victory and winning the stage
    // a second time, and a pending change of state means the player is already leaving.
    if (BattleResultState != BattleResultState::Victory || VictoryEndsBattle() || isLeaving) co_return;
    std::optional<Routine> dialogue = EndDialogue(*_questStage);
    // If EndDialogue yields no routine, the victory is shown at once.
    if (dialogue) co_await *dialogue;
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
    // This method does more than display: on a victory it also wins the stage, so it must run once
    // per battle.
    if (won) WinStage();
}

void PvEBattleManager::WinStage() {
    OnStageWon(_questIdentifier, *_questStage);
    // An earlier stage leaves the result screen open with its button for the next battle; the last
    // one closes it and returns to the kingdom, with the flag for the quest rewards set before the
    // fade is requested.
    if (!_isLastStage) return;
    _field->ResultScreen->Close();
    PlayerManager::Instance->ShowQuestRewardsOnReturn = true;
    StateManager::Instance->FadeTo(NextGameState::ToKingdom);
}

void PvEBattleManager::MoveToNextBattle() {
    // Leaving has ended the quest battle already, and there would be no stage to load.
    if (!StateManager::Instance->HasRequest()) StateManager::Instance->FadeTo(NextGameState::ToPvEBattle);
}

} // namespace tarnhold
