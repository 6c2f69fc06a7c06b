#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a weapon can aim at. `Interception` is shooting at projectiles in flight.
NAMED_ENUM(WeaponTarget, None, Weapons, King, Troops, Interception);

NAMED_ENUM(WeaponTargetPriority, None, Ignore, Low, Normal, High);

} // namespace tarnhold
