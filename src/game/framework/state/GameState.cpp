/*
 * Translates a requested target into the state that enters it and the scene it needs, from one
 * constant table. The battle targets share `BeginBattle` and differ by scene: `ToPvEBattle` gives
 * `BeginBattle` and "PvEBattle", while `ToStore` gives `BeginStore` and no scene.
 */
#include "game/framework/state/GameState.h"

#include "core/OrderedMap.h"

namespace tarnhold {

namespace {

struct Destination {
    GameState BeginState = GameState::Starting;
    std::string_view Scene;
};

// `StayInCurrentState` has no entry, as it leads nowhere; look up a begin state for a real target
// only.
const OrderedMap<NextGameState, Destination> Destinations = {
    {NextGameState::ToTutorial, {GameState::BeginTutorial, "Tutorial"}},
    {NextGameState::ToKingdom, {GameState::BeginKingdom, "Kingdom"}},
    {NextGameState::ToCredits, {GameState::BeginCredits, ""}},
    {NextGameState::ToStore, {GameState::BeginStore, ""}},
    {NextGameState::ToBuilding, {GameState::BeginBuilding, ""}},
    {NextGameState::ToChest, {GameState::BeginChest, ""}},
    {NextGameState::ToBattle, {GameState::BeginBattle, "Battle"}},
    {NextGameState::ToAutoBattle, {GameState::BeginBattle, "AutoBattle"}},
    {NextGameState::ToDebugBattle, {GameState::BeginBattle, "DebugBattleNewAI"}},
    {NextGameState::ToGauntletBattle, {GameState::BeginBattle, "GauntletBattle"}},
    {NextGameState::ToPvEBattle, {GameState::BeginBattle, "PvEBattle"}},
};

} // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view SceneOf(NextGameState target) {
    return Destinations.ValueOr(target).Scene;
}

GameState BeginStateOf(NextGameState target) {
    return Destinations.at(target).BeginState;
}

} // namespace tarnhold
