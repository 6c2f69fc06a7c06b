#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The numbers are also the buildings' positions in `KingdomData::Buildings`.
NAMED_ENUM(BuildingType, Academy, Embassy, Farm, Forge, Lighthouse, Silo, Tavern, Town, Workshop, Treasury);

} // namespace tarnhold
