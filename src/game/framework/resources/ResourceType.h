#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The first four after `None` are counted in the save and gems on the backend; time and workers are only displayed.
NAMED_ENUM(ResourceType, None, SpiritPoints, ChestPoints, Experience, Gold, Gems, Time, Workers);

} // namespace tarnhold
