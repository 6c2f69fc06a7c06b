#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The family of rules that a battle follows. Leaving a `Skirmish` early costs the win streak.
NAMED_ENUM(GameMode, Skirmish, TutorialBattle, Gauntlet, PvE);

} // namespace tarnhold
