#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// Who speaks a line of dialogue. `PlayerAvatar` is the player's own ruler.
NAMED_ENUM(Avatar, NoCharacterSelected = -1, Character1, Character2, Advisor, Bianca, PlayerAvatar);

} // namespace tarnhold
