#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What gems can buy.
NAMED_ENUM(HCPurchasableProduct, None, WoodBlock5, StoneBlock3, IronBlock1, CrystalBlock1, DecorationBanner1,
           DecorationBanner2, DecorationBanner3, DecorationBanner4, DecorationStatue1, DecorationStatue2,
           DecorationVines1, DecorationVines2, DecorationWindow1, DecorationWindow2, DecorationWindow3,
           DecorationWindow4, DecorationWindow5, DecorationWindow6, DecorationWindow7, DecorationWindow8,
           DecorationWindow9, DecorationWindow10, DecorationWindow11, DecorationHalloweenPumpkins1,
           DecorationHalloweenPumpkins2, DecorationHalloweenSpiderweb1, IslandAutumnTheme, AvatarHalloween1,
           AvatarHalloween2, IslandWinterTheme, DecorationChristmasBanner1, DecorationChristmasTorch,
           DecorationChristmasStar, AvatarHoodedQueen1 = 41, AvatarYoungKing1);

} // namespace tarnhold
