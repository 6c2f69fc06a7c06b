#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The phases of a battle, in order. `BattleEnd` is where the tutorial battle waits for its last dialogue.
NAMED_ENUM(BattleState, Countdown, CountdownExit, OnBattle, BeginBattleOver, BattleOver, BattleOverExit, BattleEnd);

} // namespace tarnhold
