/*
 * Lists advertisement kinds and requesting places; source names reach analytics as text, so
 * renaming one changes the reports.
 */
#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(AdvertisementType, Undefined, Interstitial, Rewarded);
NAMED_ENUM(RewardedAdSource, None, AfkReward, Chest, Gauntlet);
NAMED_ENUM(InterstitialAdSource, None, ReturnToKingdom, NextBattle);

} // namespace tarnhold
