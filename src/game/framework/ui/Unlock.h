#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What the player earns by raising buildings. `None` is always owned and `NotAvailable` never.
NAMED_ENUM(Unlock, NotAvailable = -2, None = -1, Academy, Embassy, Farm, Forge, Lighthouse, Silo, Tavern, Town,
           Workshop, Merging = 1000);

} // namespace tarnhold
