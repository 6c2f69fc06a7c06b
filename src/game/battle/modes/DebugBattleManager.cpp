/*
 * Stages a battle from castles and computer profiles set in the scene, or from the two castles
 * handed to StageDuel. A staged duel overrides the scene's choice, so it has to be set before
 * InitializeBattle creates the castles. The ruler cards show fixed sample values, not player data.
 */
#include "game/battle/modes/DebugBattleManager.h"

#include "game/battle/Battlefield.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/screens/PlayerBattleAvatarController.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/CastleTextAssets.h"
#include "game/framework/state/StateManager.h"
#include "rules/CastleID.h"

namespace tarnhold {
namespace {

constexpr int SampleNumber = 50;
constexpr const char* SampleName = "Change this in code";

void ShowSample(PlayerBattleAvatarController& card, AvatarType ruler) {
    card.UpdateContent(SampleNumber, ruler, SampleName, SampleNumber);
}

} // namespace

DESCRIBE(DebugBattleManager) {
    schema.Base<BattleManagerBase>();
    FIELDS(_playerAIProfile, _enemyAIProfile, _playerAvatar, _opponentAvatar, _botBattle, _useLocalCastleForPlayer,
           _useLocalCastleForOpponent, _playerCastleIndex, _enemyCastleIndex);
    OPERATIONS(RestartBattle);
}

void DebugBattleManager::StageDuel(std::string castleA, std::string castleB) {
    _duellists = {std::move(castleA), std::move(castleB)};
    // Castle A must not wait for touch input in a staged duel, whatever the scene has set.
    _botBattle = true;
}

void DebugBattleManager::InitializeBattle() {
    // The field is built directly with Grass as its first theme, where the other modes go through
    // InitializeEnvironment.
    _field->Build(IslandTheme::Grass, OpponentsIslandTheme);
    CreateCastles();
    ShowSample(*_playerAvatar, AvatarType::Halloween2);
    ShowSample(*_opponentAvatar, AvatarType::Halloween1);
    StartRoutine(CountdownOverTimer(IslandApproachTime));
}

void DebugBattleManager::CreateCastles() {
    CreateChosenCastle(CastleID::CastleA, _useLocalCastleForPlayer, _playerCastleIndex);
    CreateChosenCastle(CastleID::CastleB, _useLocalCastleForOpponent, _enemyCastleIndex);
    if (_botBattle)
        DriveByComputer(CastleID::CastleA, *_playerAIProfile);
    else
        DriveByTouch();
    DriveByComputer(CastleID::CastleB, *_enemyAIProfile);
    FlipAndPositionCastles();
}

// A staged duel takes precedence over the blueprint flag, and the flag over the built-in index,
// which is then ignored. The side's number selects the string in the order StageDuel stored them;
// at() throws if it lies outside the pair.
void DebugBattleManager::CreateChosenCastle(CastleID side, bool useBlueprint, int builtInIndex) {
    if (_duellists)
        CreateCastle(side, _duellists->at(static_cast<size_t>(side)));
    else if (useBlueprint)
        CreateCastleFromBlueprint(side);
    else
        CreateCastle(side, CastleTextAssets::Reference().GetSpecificCastle(builtInIndex).Text);
}

void DebugBattleManager::RestartBattle() {
    Log::Info("RestartBattle");
    StateManager::Instance->FadeTo(NextGameState::ToDebugBattle);
}

} // namespace tarnhold
