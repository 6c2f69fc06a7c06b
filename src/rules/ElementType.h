#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The element of ammunition and of the rooms that enchant it.
NAMED_ENUM(ElementType, None, Physical, Arcane, Fire, Electric);

} // namespace tarnhold
