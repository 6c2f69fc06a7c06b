#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a troop is doing; also its animator's parameter "State".
NAMED_ENUM(UnitState, Idle, Moving, Fighting, Dead, SiegeFight, Wait, Shooting, SiegeShoot);

} // namespace tarnhold
