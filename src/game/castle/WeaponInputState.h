#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// Where a touch that aims a weapon has got to.
NAMED_ENUM(WeaponInputState, Idle, Charging, Launch);

} // namespace tarnhold
