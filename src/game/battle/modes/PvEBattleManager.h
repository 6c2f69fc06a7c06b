#pragma once

#include "core/Question.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/modes/PvEStage.h"

#include <optional>

namespace tarnhold {

class Label;
enum class QuestIdentifier : int;

/// The current stage of the quest under way, between its dialogues. Only a victory advances the quest.
class PvEBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<PvEBattleManager>& schema);

    PvEBattleManager() : BattleManagerBase(GameMode::PvE, BattleCombatType::Debug) {}

    // The quest's own part in its battle lies with the quests and the dialogues: they register for these at start-up,
    // and each is raised where the battle needs it.

    /// On creation, with the quest under way: the stage to fight. Unanswered, none.
    static inline constinit Question<PvEStage, QuestIdentifier> StageOf{[](QuestIdentifier) { return PvEStage{}; }};
    /// The stage's opening dialogue is due, as the islands set sail: the routine that plays it, if any. The fight
    /// waits for it.
    static inline constinit Question<std::optional<Routine>, const BattleQuestStage&> OpeningDialogue{
        [](const BattleQuestStage&) { return std::optional<Routine>(); }};
    /// The same for the dialogue after a won fight, which the result screen waits for.
    static inline constinit Question<std::optional<Routine>, const BattleQuestStage&> EndDialogue{
        [](const BattleQuestStage&) { return std::optional<Routine>(); }};
    /// The stage is won: grant its rewards, show them and advance the quest.
    static inline Event<QuestIdentifier, const BattleQuestStage&> OnStageWon;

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
    std::string _opponentCastle;
    bool _hasEndDialogue = false;
    bool _isLastStage = false;
    /// Runs until the stage's opening dialogue has ended; whether it has is read from it rather than kept in a flag.
    RoutineHandle _startDialogue;
};

} // namespace tarnhold
