#pragma once

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

class PlayerBattleAvatarController;

/// A developer's test bench for castles and computer players, set up in its scene. Nothing is staked or granted.
class DebugBattleManager final : public BattleManagerBase {
public:
    static void Describe(Schema<DebugBattleManager>& schema);

    DebugBattleManager() : BattleManagerBase(GameMode::Skirmish, BattleCombatType::Debug) {}

    /// Lets the computer fight these two, given as castle JSON, instead of the scene's. Call it before the first
    /// update.
    void StageDuel(std::string castleA, std::string castleB);
    void RestartBattle();

private:
    void InitializeBattle() override;
    void GiveRewards(tarnhold::BattleResultState) override {}

    void CreateCastles();
    void CreateChosenCastle(CastleID side, bool useBlueprint, int builtInIndex);

    const AiAgentProfile* _playerAIProfile = nullptr;
    const AiAgentProfile* _enemyAIProfile = nullptr;
    Handle<PlayerBattleAvatarController> _playerAvatar;
    Handle<PlayerBattleAvatarController> _opponentAvatar;
    /// False gives castle A to the touch driver.
    bool _botBattle = true;
    /// The player's blueprint instead of the built-in castle of that index.
    bool _useLocalCastleForPlayer = false;
    bool _useLocalCastleForOpponent = false;
    int _playerCastleIndex = 0;
    int _enemyCastleIndex = 0;

    std::optional<std::array<std::string, 2>> _duellists;
};

} // namespace tarnhold
