#pragma once

#include "core/Enum.h"

namespace tarnhold {

// clang-format off
/// Where the game is: a begin, run and exit state for each scene or sub-mode of the kingdom.
NAMED_ENUM(GameState,
    Starting,
    BeginTutorial, Tutorial, ExitTutorial,
    BeginKingdom, Kingdom, ExitKingdom,
    BeginCredits, Credits, ExitCredits,
    BeginStore, Store, ExitStore,
    BeginBuilding, Building, ExitBuilding,
    BeginBattle, Battle, ExitBattle,
    BeginChest, Chest, ExitChest);
// clang-format on

/// Where the game has been asked to go.
NAMED_ENUM(NextGameState, StayInCurrentState, ToTutorial, ToKingdom, ToCredits, ToStore, ToBuilding, ToBattle, ToChest,
           ToAutoBattle, ToDebugBattle, ToGauntletBattle, ToPvEBattle);

/// Tests on where a state lies.
namespace GameStateExtensions {

constexpr bool InBattle(GameState state) {
    return state >= GameState::BeginBattle && state <= GameState::ExitBattle;
}

constexpr bool InKingdom(GameState state) {
    return state >= GameState::BeginKingdom && state <= GameState::ExitKingdom;
}

/// Whether a screen has been entered and runs: not starting, nor leaving one screen for another.
constexpr bool IsOnScreen(GameState state) {
    using enum GameState;
    return state == Tutorial || state == Kingdom || state == Credits || state == Store || state == Building ||
           state == Battle || state == Chest;
}

} // namespace GameStateExtensions

/// The scene of the tutorial, the kingdom or a battle; empty for a sub-mode.
std::string_view SceneOf(NextGameState target);
/// The state in which a target is entered.
GameState BeginStateOf(NextGameState target);

} // namespace tarnhold
