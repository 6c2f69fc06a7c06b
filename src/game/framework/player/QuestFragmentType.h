/*
 * Lists the fragment kinds; a value-initialised one is `Undefined`, the first.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestFragmentType, Undefined, StarCallerUnlock);

} // namespace tarnhold
