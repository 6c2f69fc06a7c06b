#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What analytics call a battle.
NAMED_ENUM(BattleCombatType, Manual, Auto, Tutorial, Debug, Gauntlet);

} // namespace tarnhold
