#pragma once

#include "game/battle/BattleManagerBase.h"
#include "game/online/matchmaking/MatchmakingOpponent.h"

namespace tarnhold {

class Label;
class PlayerBattleAvatarController;

/// The main mode: the player's castle against a matched opponent's, both driven by the computer.
/// The web service hears of the start and, once at most, of the result.
class AutoBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<AutoBattleManager>& schema);

    AutoBattleManager() : BattleManagerBase(GameMode::Skirmish, BattleCombatType::Auto) {}

    /// On to the next opponent, after an advertisement if one is due.
    void RestartBattle();

private:
    void OnCreate() override;
    /// Quitting before the result is reported counts as a defeat.
    void OnQuit() override;

    void InitializeBattle() override;
    Routine SetBattleResult(float time, tarnhold::BattleResultState pending) override;
    void GiveRewards(tarnhold::BattleResultState state) override;
    void SendBattleEndAnalytics() override;

    void CreateCastles();
    void ShowRulers();
    void ReportMatchStart();
    void ReportMatchResult(tarnhold::BattleResultState result);
    void MoveToNextBattle();

    const AiAgentProfile* _playerAIProfile = nullptr;
    Handle<PlayerBattleAvatarController> _playerAvatar;
    Handle<PlayerBattleAvatarController> _opponentAvatar;
    Handle<Label> _battleDebugDetailsText;
    /// Optional.
    Handle<SceneObject> _botIndicator;

    MatchmakingOpponent _opponent;
    /// 0 until the service has answered.
    int _activeMatchResultId = 0;
    bool _sentMatchResult = false;
    bool _moveToNextBattleInterstitialPending = false;
};

} // namespace tarnhold
