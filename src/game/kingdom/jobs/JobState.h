#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a building's card offers.
NAMED_ENUM(JobState, None, Build, Upgrade, CantUpgrade);

} // namespace tarnhold
