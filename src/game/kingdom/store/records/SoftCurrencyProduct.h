#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What gold can buy.
NAMED_ENUM(SoftCurrencyProduct, None, ArcaneShield, Footmen, WoodT1, WoodT2, StoneT1, StoneT2, IronT1, IronT2, Crystal,
           BallistaT1, BallistaT2, CatapultT1, CatapultT2, TrebuchetT1, TrebuchetT2, CannonT1, CannonT2,
           DecorationBanner1, DecorationBanner2, DecorationBanner3, DecorationBanner4, DecorationStatue1,
           DecorationStatue2, DecorationVines1, DecorationVines2, DecorationWindow1, DecorationWindow2,
           DecorationWindow3, DecorationWindow4, DecorationWindow5, DecorationWindow6, DecorationWindow7,
           DecorationWindow8, DecorationWindow9, DecorationWindow10, DecorationWindow11, DecorationHalloweenPumpkins1,
           DecorationHalloweenPumpkins2, DecorationHalloweenSpiderweb1, Pikemen, Archers, DecorationChristmasBanner2,
           DecorationChristmasWreath);

} // namespace tarnhold
