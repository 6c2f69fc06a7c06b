#pragma once

#include "core/Value.h"

namespace tarnhold {

class Application;
struct ScriptLine;

/// What the game's embedded server holds for this device's player. Both throw when the game talks to another server.
namespace ServerState {

/// Gems, Inventory, Tags, DisplayName, SaveData, SaveVersion, Events (oldest first), Castle, Matches, AwayWins and
/// Timers; null while the player has no account.
Value Describe(Application& game);

/// Carries out a `server` command, making the account first if need be.
void Prepare(Application& game, const ScriptLine& line);

} // namespace ServerState

} // namespace tarnhold
