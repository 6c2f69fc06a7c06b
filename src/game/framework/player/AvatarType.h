#pragma once

#include "core/Enum.h"

namespace tarnhold {

class Random;

/// The rulers that a player can be.
NAMED_ENUM(AvatarType, King, Queen, Halloween1, Halloween2, ReleasePioneer, HoodedQueen1, YoungKing1);

/// A ruler for a castle that the game makes up, drawn from `random`: any but the player's own, so that the player
/// never meets a face of their own across the water.
AvatarType StrangerAvatar(AvatarType own, Random& random);

} // namespace tarnhold
