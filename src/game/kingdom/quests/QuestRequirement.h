#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestRequirement, None, Level, Fragments);

} // namespace tarnhold
