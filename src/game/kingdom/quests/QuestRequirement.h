/*
 * The kinds of condition that a quest's start can depend on.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestRequirement, None, Level, Fragments);

} // namespace tarnhold
