#pragma once

#include "core/Question.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/modes/MatchmakingOpponent.h"

namespace tarnhold {

class Label;
class PlayerBattleAvatarController;

/// The main mode: the player's castle against a matched opponent's, both driven by the computer.
/// The web service hears of the start and, once at most, of the result.
class AutoBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<AutoBattleManager>& schema);

    AutoBattleManager() : BattleManagerBase(GameMode::Skirmish, BattleCombatType::Auto) {}

    // The matchmaking finds the opponent and tells the web service of the match: it registers for these at start-up,
    // and each is raised where the battle needs it.

    /// The player's castle stands: the opponent for its power score and the win streak. Unanswered, a default one.
    static inline constinit Question<MatchmakingOpponent, int, int> OpponentFor{
        [](int, int) { return MatchmakingOpponent{}; }};
    using MatchAnswer = std::function<void(bool success, int matchResultId)>;
    /// Both castles stand: report the start, with the opponent's id, the player's castle JSON and the opponent's.
    static inline Event<const MatchAnswer&, int, const std::string&, const std::string&> OnMatchStarted;
    /// The result, of the match whose start was answered with that id.
    static inline Event<int, tarnhold::BattleResultState> OnMatchSettled;
    /// The result of a match whose start was never answered, with what the start would have carried.
    static inline Event<int, const std::string&, const std::string&, tarnhold::BattleResultState> OnMatchUnstarted;

    /// Asked when the player asks for the next battle, outside the first tutorial. A layer that holds them first, as
    /// an advertisement does, answers true and calls `goOn` when they may go on; otherwise they go on at once.
    static inline constinit Question<bool, const std::function<void()>&> NextBattleHeld{
        [](const std::function<void()>&) { return false; }};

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
