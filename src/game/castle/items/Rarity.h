/*
 * Lists the grades that room materials carry and glow sprites are keyed by.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(Rarity, None, Common, Uncommon, Rare, Epic, Mythical, Legendary, Ascendant, Gold);

} // namespace tarnhold
