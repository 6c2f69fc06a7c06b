#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// Chooses the look of an entry in the rewards popup. `Chest` is chest points.
NAMED_ENUM(GenericRewardType, None, Chest, Gems, Gold, Avatar, Theme, Interior, Weapon, Experience, SpiritPoints,
           Decoration, RoomBlock);

} // namespace tarnhold
