#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The side of a battle; `CastleA` is the player's.
NAMED_ENUM(CastleID, CastleA, CastleB);

} // namespace tarnhold
