/*
 * Lists the fields that each tuned-rule payload exposes through its schema, builds the payloads'
 * log text, and decides whether an interstitial may show. Apart from the two pacing checks the
 * payloads are plain data: a rule is read from its members, and DataSource travels with it to tell
 * where the values came from. The log text is written separately from the field list, so a new
 * member has to be added to both by hand.
 */
#include "game/online/features/FeaturePayloads.h"

#include "core/Schema.h"
#include "game/kingdom/chests/RewardUnlockType.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "game/online/LogText.h"

namespace tarnhold {

DESCRIBE(BattleInterstitialFeatureData) {
    FIELDS(DataSource, BattleInterval, MinimumIntervalSeconds, ShowAds);
}

// The cooldown ends exactly when the interval has passed, because the comparison is strict. With
// 120 seconds and an advertisement at 12:00:00, 12:01:59 is still on cooldown and 12:02:00 is not.
// An interval of zero ends it at once, but a timestamp that lies ahead of the clock still counts
// as a cooldown.
bool BattleInterstitialFeatureData::IsOnCooldown(DateTime lastShownAdTimestamp) const {
    return lastShownAdTimestamp + TimeSpan::FromSeconds(MinimumIntervalSeconds) > Clock::Now();
}

// All three conditions must hold, so an all-zero payload refuses through ShowAds alone. With a
// BattleInterval of 3, a count of 2 refuses and a count of 3 allows. An interval of 0 accepts a
// count of 0, which leaves the pacing to the cooldown. The caller keeps both the count and the
// timestamp.
bool BattleInterstitialFeatureData::ShouldShowAd(DateTime lastShownAdTimestamp, int battlesWithoutAd) const {
    return ShowAds && !IsOnCooldown(lastShownAdTimestamp) && battlesWithoutAd >= BattleInterval;
}

std::string BattleInterstitialFeatureData::ToString() const {
    return fmt::format("BattleInterstitialFeatureData:\nDataSource: {},\nBattleInterval: {},\nShowAds: {},\n"
                       "MinimumIntervalSeconds: {}",
                       DataSource, BattleInterval, FlagText(ShowAds), MinimumIntervalSeconds);
}

DESCRIBE(ChestRewardUnlockFeatureData) {
    FIELDS(DataSource, UnlockType);
}

std::string ChestRewardUnlockFeatureData::ToString() const {
    return fmt::format("ChestRewardUnlockFeatureData:\nDataSource: {},\nUnlockType: {}\n", DataSource, UnlockType);
}

DESCRIBE(AlwaysOnlineFeatureData) {
    FIELDS(DataSource, ShowInStore, ShowInKingdom, ShowInCastleBuilding, ShowInBattle);
}

std::string AlwaysOnlineFeatureData::ToString() const {
    return fmt::format("AlwaysOnlineFeatureData:\nDataSource: {},\nShowInStore: {},\nShowInKingdom: {},\n"
                       "ShowInCastleBuilding: {},\nShowInBattle: {}",
                       DataSource, FlagText(ShowInStore), FlagText(ShowInKingdom), FlagText(ShowInCastleBuilding),
                       FlagText(ShowInBattle));
}

DESCRIBE(ChestRerollFeatureData) {
    FIELDS(DataSource, RerollCount);
}

std::string ChestRerollFeatureData::ToString() const {
    return fmt::format("ChestRerollFeatureData:\nDataSource: {},\nRerollCount: {},\n", DataSource, RerollCount);
}

DESCRIBE(GauntletContinueFeatureData) {
    FIELDS(DataSource, ContinueCount);
}

std::string GauntletContinueFeatureData::ToString() const {
    return fmt::format("GauntletContinueFeatureData:\nDataSource: {},\nContinueCount: {},\n", DataSource,
                       ContinueCount);
}

DESCRIBE(BreadRefillFeatureData) {
    FIELDS(DataSource, RefillBread);
}

std::string BreadRefillFeatureData::ToString() const {
    return fmt::format("BreadRefillFeatureData:\nDataSource: {},\nRefillBread: {},\n", DataSource,
                       FlagText(RefillBread));
}

DESCRIBE(HidePlayerLevelFeatureData) {
    FIELDS(DataSource, HidePlayerLevel);
}

std::string HidePlayerLevelFeatureData::ToString() const {
    return fmt::format("HidePlayerLevelFeatureData:\nDataSource: {},\nHidePlayerLevel: {},\n", DataSource,
                       HidePlayerLevel);
}

DESCRIBE(ReviewRequestFeatureData) {
    FIELDS(MinimumCurrentWinStreakToShow, MinimumLevelToShow, DurationFromFirstLoginToShow, IntervalToShow,
           MinimumMatchCountToShow, DataSource);
}

std::string ReviewRequestFeatureData::ToString() const {
    // The duration is turned into text by its own ToString before it is formatted.
    return fmt::format("ReviewRequestFeatureData:\nDataSource: {},\nMinimumCurrentWinStreakToShow: {},\n"
                       "MinimumLevelToShow: {},\nDurationFromFirstLoginToShow: {},\nMinimumMatchCountToShow: {},\n",
                       DataSource, MinimumCurrentWinStreakToShow, MinimumLevelToShow,
                       DurationFromFirstLoginToShow.ToString(), MinimumMatchCountToShow);
}

// The defaulted equality compares Product as a pointer, so two features with equal but separately
// made products are unequal.
DESCRIBE(StoreProductFeatureData) {
    FIELDS(DataSource, Product, VariantId);
}

std::string StoreProductFeatureData::ToString() const {
    // Only the presence of the product is logged, not its contents; a null product leaves the text
    // after the label empty.
    return fmt::format("StoreProductFeatureData:\nDataSource: {},\nVariantId: {},\nProduct: {}\n", DataSource,
                       VariantId, Product ? "StoreProduct" : "");
}

} // namespace tarnhold
