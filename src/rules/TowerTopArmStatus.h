#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The weapon on a tower top. Store items and coupons carry these names as text, so `Trebutchet` keeps its spelling.
NAMED_ENUM(TowerTopArmStatus, NotArmed, Catapult, Ballista, Cannon, Trebutchet);

} // namespace tarnhold
