/*
 * Names the kinds of chest; the list holds a single one, Normal.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(ChestType, Normal);

} // namespace tarnhold
