#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The sounds of the interface.
NAMED_ENUM(ButtonAudioType, ButtonPressClickPool = 0, ButtonPressErrorPool = 100, BattleFanfarePool = 200,
           MergeSystemActivated = 501);

} // namespace tarnhold
