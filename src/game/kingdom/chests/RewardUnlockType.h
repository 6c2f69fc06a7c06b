#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a locked chest slot may be paid with: an advert, gems or either.
NAMED_ENUM(RewardUnlockType, Ads, HC, Both);

} // namespace tarnhold
