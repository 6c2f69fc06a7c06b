#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

NAMED_ENUM(ChestRewardClaimType, Free, Ad, HardCurrency, Tutorial);

} // namespace tarnhold
