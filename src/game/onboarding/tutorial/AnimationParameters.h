#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The gestures of the tutorial's finger, named as its animator's booleans are.
NAMED_ENUM(AnimationParameters, ActivateTap, ActivateDrag);

} // namespace tarnhold
