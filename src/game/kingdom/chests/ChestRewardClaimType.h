/*
 * How a chest reward was obtained, as analytics reports it.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(ChestRewardClaimType, Free, Ad, HardCurrency, Tutorial);

} // namespace tarnhold
