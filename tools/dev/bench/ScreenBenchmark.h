#pragma once

#include "core/Math.h"
#include "core/Value.h"

namespace tarnhold {

/// What a player meets in a window of one size, in a real window when there is a display: processor cores and frames
/// shown a second at rest in the kingdom, with the window out of focus, under a popup and in a battle; the longest
/// frame on entering a scene; peak memory. Each size is measured in a life of the game of its own.
class ScreenBenchmark final {
public:
    /// `seconds` is how long each state is watched.
    static Value Run(Vec2i size, double seconds);
};

} // namespace tarnhold
