#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// How an island comes into view: from close by, or from beyond the edge of the screen.
NAMED_ENUM(IslandEntryType, Stationary = -1, Sailing, SailingOffscreen);

} // namespace tarnhold
