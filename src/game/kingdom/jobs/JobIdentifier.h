#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// Names a task. Upgrades carry `NotInUse`.
NAMED_ENUM(JobIdentifier, NotInUse, FarmJobFast1, FarmJobMedium1, FarmJobSlow1, FarmJobFast2, FarmJobMedium2,
           FarmJobSlow2, FarmJobFast3, FarmJobMedium3, FarmJobSlow3, TavernTier1Job1 = 1001, TavernTier1Job2,
           TavernTier1Job3, TavernTier1Job4, TavernTier1Job5, TavernTier1Job6, TownJobFast1 = 2001, TownJobMedium1,
           TownJobSlow1, TownJobFast2, TownJobMedium2, TownJobSlow2, TownJobFast3, TownJobMedium3, TownJobSlow3);

} // namespace tarnhold
