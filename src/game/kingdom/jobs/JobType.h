#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// One of the two kinds of upgrade, or the group that a task belongs to.
NAMED_ENUM(JobType, NotDefinedYet, BuildingTierUpgrade, BuildingSubTierUpgrade, FarmTier1 = 101, FarmTier2, FarmTier3,
           TownTier1 = 201, TownTier2, TownTier3, TavernTier1 = 301, TavernTier2, TavernTier3);

} // namespace tarnhold
