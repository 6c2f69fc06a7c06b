/*
 * The keys under which fragments are catalogued, owned and asked for.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestFragmentType, Undefined, StarCallerUnlock);

} // namespace tarnhold
