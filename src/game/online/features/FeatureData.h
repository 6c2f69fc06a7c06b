/*
 * Holds one feature per fixed key, and lists for the interstitials and store products, whose keys
 * are made from a source or product name. A default-constructed entry means that the feature has
 * never been built.
 */
#pragma once

#include "game/online/features/Feature.h"
#include "game/online/features/FeaturePayloads.h"

namespace tarnhold {

/// The saved features, as the last start-up built them. Ask `FeatureManager`, which knows the backups.
struct FeatureData {
    static void Describe(Schema<FeatureData>& schema);

    std::vector<Feature<BattleInterstitialFeatureData>> BattleInterstitialFeatures;
    Feature<ChestRewardUnlockFeatureData> ChestRewardFeatureData;
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning within the struct.
    Feature<tarnhold::AlwaysOnlineFeatureData> AlwaysOnlineFeatureData;
    Feature<tarnhold::ChestRerollFeatureData> ChestRerollFeatureData;
    Feature<tarnhold::ReviewRequestFeatureData> ReviewRequestFeatureData;
    Feature<tarnhold::GauntletContinueFeatureData> GauntletContinueFeatureData;
    std::vector<Feature<StoreProductFeatureData>> StoreProductFeatures;
    Feature<tarnhold::BreadRefillFeatureData> BreadRefillFeatureData;
    Feature<tarnhold::HidePlayerLevelFeatureData> HidePlayerLevelFeatureData;
};

} // namespace tarnhold
