/*
 * The keys by which quests are catalogued, saved and announced.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestIdentifier, Undefined, StarCallerUnlock);

} // namespace tarnhold
