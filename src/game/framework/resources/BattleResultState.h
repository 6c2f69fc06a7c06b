#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The outcome as the player's castle sees it. `Wait` is the grace time, in which a draw can still come about.
NAMED_ENUM(BattleResultState, NotDefined, Victory, Defeat, Draw, Wait);

} // namespace tarnhold
