#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// How a change is spread over its time. `In` starts gently, `Out` ends gently; `Step` holds until the end.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// 0 at `t` = 0 and 1 at `t` = 1, to which `t` is limited; in between, some overshoot.
float Eased(Ease ease, float t);

} // namespace tarnhold
