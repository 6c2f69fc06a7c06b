/*
 * Puts the running game into its debug battle between two given castles and reports how it ends.
 * The constructor loads the scene, hands over both castles and only then begins the battle; after
 * that the caller's frames drive it while the queries read its state.
 */
#include "dev/StagedBattle.h"

#include "app/Application.h"
#include "game/battle/modes/DebugBattleManager.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

StagedBattle::StagedBattle(Application& game, const std::string& castleA, const std::string& castleB) {
    StateManager& states = *StateManager::Instance;
    states.Enter(GameState::Starting); // The battle waits until it has been given its castles.
    states.THLoadScene(SceneOf(NextGameState::ToDebugBattle));
    game.Step();
    // The reference cast throws when the scene just loaded brought another kind of battle manager.
    _battle = &dynamic_cast<DebugBattleManager&>(*BattleManagerBase::Instance);
    _battle->StageDuel(castleA, castleB);
    states.Enter(GameState::BeginBattle);
    _start = Time::Now();
}

bool StagedBattle::IsSettled() const {
    return _battle->BattleResultState != BattleResultState::NotDefined &&
           _battle->BattleResultState != BattleResultState::Wait;
}

bool StagedBattle::IsOver() const {
    constexpr double LongestBattle = 300;
    return IsSettled() || Seconds() >= LongestBattle;
}

std::string StagedBattle::Result() const {
    return IsSettled() ? NameOf(_battle->BattleResultState) : "Unfinished";
}

double StagedBattle::Seconds() const {
    return Time::Now() - _start;
}

} // namespace tarnhold
