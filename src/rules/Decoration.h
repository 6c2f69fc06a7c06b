#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What hangs on the outer wall of a room block.
NAMED_ENUM(Decoration, Empty, Banner1 = 11, Banner2, Banner3, Banner4, BannerAlpha, BannerBeta, Statue1 = 21, Statue2,
           Vines1 = 31, Vines2, Window1 = 41, Window2, Window3, Window4, Window5, Window6, Window7, Window8, Window9,
           Window10 = 410, Window11, HalloweenPumpkins1 = 51, HalloweenPumpkins2, HalloweenSpiderweb1,
           ChristmasBanner1 = 60, ChristmasBanner2, ChristmasWreath1, ChristmasStar1, ChristmasTorch1);

} // namespace tarnhold
