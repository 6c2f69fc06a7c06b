/*
 * Lists the quests; `Undefined` stands for none, as between quest battles.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(QuestIdentifier, Undefined, StarCallerUnlock);

} // namespace tarnhold
