#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What stands in a cell of the castle grid.
NAMED_ENUM(RoomBlockType, Empty = -1, RoomBlock, TowerTop);

} // namespace tarnhold
