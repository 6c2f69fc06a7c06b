#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

/// The rulers that a player can be.
NAMED_ENUM(AvatarType, King, Queen, Halloween1, Halloween2, ReleasePioneer, HoodedQueen1, YoungKing1);

} // namespace tarnhold
