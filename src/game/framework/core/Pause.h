#pragma once

#include "core/DateTime.h"

namespace tarnhold {

/// Whether a pause of `length` that lasts until `end` is going on. A clock set back to before its start ends it.
inline bool IsPausing(DateTime end, TimeSpan length, DateTime now = Clock::Now()) {
    return now <= end && end - now <= length;
}

} // namespace tarnhold
