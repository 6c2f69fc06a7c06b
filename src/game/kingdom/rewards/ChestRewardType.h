#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// With a tier, the name by which a saved chest finds a reward again.
NAMED_ENUM(ChestRewardType, None, ArcaneShield, Ballista, Cannon, Catapult, CrystalRoom, Footmen, IronRoom, StoneRoom,
           Trebuchet, WoodRoom, BlackHole, PhantomLantern, Pikemen, Archers, MainQuestFragment, StarCaller,
           ResourceGold, ResourceChestPoints, ResourceExperience, ResourceSpiritPoints, FireElemental = 50,
           ElectricElemental, ArcaneElemental, Decoration = 100, Banner1 = 111, Banner2, Banner3, Banner4, BannerAlpha,
           BannerBeta, Statue1 = 121, Statue2, Vines1 = 131, Vines2, Window1 = 141, Window2, Window3, Window4, Window5,
           Window6, Window7, Window8, Window9, Window10 = 410, Window11, HalloweenPumpkins1 = 151, HalloweenPumpkins2,
           HalloweenSpiderweb1, ChristmasBanner1 = 160, ChristmasBanner2, ChristmasWreath1, ChristmasStar1,
           ChristmasTorch1);

} // namespace tarnhold
