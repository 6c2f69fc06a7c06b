#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// A slot's index, as it is reported.
NAMED_ENUM(ChestRewardPosition, Left, Middle, Right);

} // namespace tarnhold
