#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The way a castle faces.
NAMED_ENUM(CastleDirection, LeftToRight, RightToLeft);

} // namespace tarnhold
