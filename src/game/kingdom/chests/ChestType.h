#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

NAMED_ENUM(ChestType, Normal);

} // namespace tarnhold
