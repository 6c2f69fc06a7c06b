/*
 * Runs the battle that the player fights by touch against a computer-driven, built-in castle. The
 * player's castle is created first, since its power score and the win streak select the enemy, and
 * the countdown starts once both castles are in place.
 */
#include "game/battle/modes/BattleManager.h"

#include "game/battle/ai/BotProfileAssets.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

constexpr float WinsThatDoubleTheEnemy = 20;

// With a power score of 400, a streak of 10 gives a factor of 1.5 and asks for the castle closest
// to 600; a streak of 20 asks for 800, and a streak of 0 for 400 itself. The factor has no upper
// limit here.
const CastleText& GetEnemyCastle(int winStreak, int powerScore) {
    const float factor = static_cast<float>(winStreak) / WinsThatDoubleTheEnemy + 1;
    return CastleSaveLoader::Instance->GetClosestCastle(RoundToInt(factor * static_cast<float>(powerScore)));
}

} // namespace

DESCRIBE(BattleManager) {
    schema.Base<BattleManagerBase>();
    OPERATIONS(RestartBattle);
}

void BattleManager::InitializeBattle() {
    InitializeEnvironment();
    CreateCastles();
    StorePowerScores();
    SetBattlePointsToBattle();
    StartRoutine(CountdownOverTimer(IslandApproachTime));
}

void BattleManager::CreateCastles() {
    const Castle& own = CreateCastleFromBlueprint(CastleID::CastleA);
    const auto& enemy = GetEnemyCastle(PlayerData::Current().WinStreak, own.GetPowerScore());
    CreateCastle(CastleID::CastleB, enemy.Text);
    DriveByTouch();
    DriveByComputer(CastleID::CastleB, BotProfileAssets::Reference().GetRandomAIForCastle(enemy.Name));
    FlipAndPositionCastles();
}

void BattleManager::RestartBattle() {
    StateManager::Instance->FadeTo(NextGameState::ToBattle);
}

} // namespace tarnhold
