#pragma once

#include "game/battle/BattleManagerBase.h"
#include "game/framework/player/QuestIdentifier.h"

namespace tarnhold {

class Label;
struct BattleQuestStage;
struct MultistageBattleQuestData;

/// The current stage of the quest under way, between its dialogues. Only a victory advances the quest.
class PvEBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<PvEBattleManager>& schema);

    PvEBattleManager() : BattleManagerBase(GameMode::PvE, BattleCombatType::Debug) {}

    /// The next stage after a victory, or the same one again.
    void MoveToNextBattle();

    /// Says whether that is the next stage or another try.
    Handle<Label> ToNextBattleButtonText;

private:
    /// Throws unless a started quest with a stage left is under way.
    void OnCreate() override;

    void InitializeBattle() override;
    bool IsReadyToFight() const override { return !_startDialogue.IsRunning(); }
    Routine SetBattleResult(float time, tarnhold::BattleResultState pending) override;
    bool VictoryEndsBattle() const override;
    void GiveRewards(tarnhold::BattleResultState) override {}
    void OnBattleOverVictory() override;
    /// A draw loses the stage.
    void OnBattleOverDraw() override { OnBattleOverDefeat(); }
    void OnBattleOverDefeat() override;
    void DisplayBattleRewards() override;

    void CreateCastles();
    /// The islands sail in behind the opening dialogue; the fight waits for both.
    Routine PvECountdownOverTimer(float time);
    void WinStage();

    const AiAgentProfile* _playerAIProfile = nullptr;
    const AiAgentProfile* _enemyAIProfile = nullptr;

    QuestIdentifier _questIdentifier{};
    const MultistageBattleQuestData* _questData = nullptr;
    const BattleQuestStage* _questStage = nullptr;
    /// Runs until the stage's opening dialogue has ended; whether it has is read from it rather than kept in a flag.
    RoutineHandle _startDialogue;
};

} // namespace tarnhold
