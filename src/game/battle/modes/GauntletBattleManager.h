#pragma once

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

class Label;
class ParticleSystem;

/// One castle against a chain of others, with no repairs in between, until it falls or has beaten them all.
class GauntletBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<GauntletBattleManager>& schema);

    GauntletBattleManager() : BattleManagerBase(GameMode::Gauntlet, BattleCombatType::Debug, GraceTime) {}

    /// After a defeat: rebuilds the player's castle and the one that beat it, and fights again.
    void RewardedAdContinue();

private:
    static constexpr float GraceTime = 2;

    void OnCreate() override;

    void InitializeBattle() override;
    Routine SetBattleResult(float time, tarnhold::BattleResultState pending) override;
    bool VictoryEndsBattle() const override { return false; }
    void GiveRewards(tarnhold::BattleResultState) override {}
    /// A draw ends the run as a defeat does. A victory goes on to the next castle, or to the completion screen.
    void OnBattleOverDraw() override { OnBattleOverDefeat(); }
    void OnBattleOverDefeat() override;
    void DisplayBattleRewards() override;

    void CreateCastles(bool reloadPlayerCastle);
    void RemoveActiveTroopsAndProjectiles();
    Routine StartNextBattle();
    void RestartGauntletBattle(bool reloadPlayerCastle);
    Routine PrepareCastles(float time);
    void ShowCompletion();
    std::string RoundsWonText() const;

    const AiAgentProfile* _playerAIProfile = nullptr;
    const AiAgentProfile* _enemyAIProfile = nullptr;
    Handle<SceneObject> _roundWonCanvas;
    Handle<Label> _castlesDefeated;
    Handle<ParticleSystem> _castleDestructionParticles;
    Handle<SceneObject> _continueByWatchingAdButton;
    Handle<SceneObject> _completionNote;

    bool _rewardableGame = false;
    /// Also the index of the castle to beat next.
    int _roundsWon = 0;
    int _adRetrysLeft = 0;
    /// The pause between a castle's arrival and the fight.
    RoutineHandle _preparation;
};

} // namespace tarnhold
