/*
 * Lists every field of the record for its schema, so the list has to keep pace with the struct.
 */
#include "game/online/features/FeatureData.h"

namespace tarnhold {

DESCRIBE(FeatureData) {
    FIELDS(BattleInterstitialFeatures, ChestRewardFeatureData, AlwaysOnlineFeatureData, ChestRerollFeatureData,
           ReviewRequestFeatureData, GauntletContinueFeatureData, StoreProductFeatures, BreadRefillFeatureData,
           HidePlayerLevelFeatureData);
}

} // namespace tarnhold
