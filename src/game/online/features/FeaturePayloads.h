#pragma once

#include "core/Codec.h"

namespace tarnhold {

// The values of the remotely tuned rules. A payload whose members are all zero stands for a feature that is off.
// `ToString` gives the form for the log.

struct StoreProduct;
enum class RewardUnlockType : int;

NAMED_ENUM(FeatureDataSource, None, Backup, Global, Treatment);

/// The pacing of interstitial advertisements from one source.
struct BattleInterstitialFeatureData {
    static void Describe(Schema<BattleInterstitialFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const BattleInterstitialFeatureData&) const = default;

    bool IsOnCooldown(DateTime lastShownAdTimestamp) const;
    bool ShouldShowAd(DateTime lastShownAdTimestamp, int battlesWithoutAd) const;

    FeatureDataSource DataSource{};
    /// Battles without an advertisement before the next may show.
    int BattleInterval = 0;
    int MinimumIntervalSeconds = 0;
    bool ShowAds = false;
};

struct ChestRewardUnlockFeatureData {
    static void Describe(Schema<ChestRewardUnlockFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const ChestRewardUnlockFeatureData&) const = default;
    RewardUnlockType GetUnlockType() const { return UnlockType; }

    FeatureDataSource DataSource{};
    RewardUnlockType UnlockType{};
};

/// The screens that demand a connection.
struct AlwaysOnlineFeatureData {
    static void Describe(Schema<AlwaysOnlineFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const AlwaysOnlineFeatureData&) const = default;

    FeatureDataSource DataSource{};
    bool ShowInStore = false;
    bool ShowInKingdom = false;
    bool ShowInCastleBuilding = false;
    bool ShowInBattle = false;
};

struct ChestRerollFeatureData {
    static void Describe(Schema<ChestRerollFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const ChestRerollFeatureData&) const = default;

    FeatureDataSource DataSource{};
    int RerollCount = 0;
};

struct GauntletContinueFeatureData {
    static void Describe(Schema<GauntletContinueFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const GauntletContinueFeatureData&) const = default;

    FeatureDataSource DataSource{};
    int ContinueCount = 0;
};

/// Whether a level-up also refills spirit points.
struct BreadRefillFeatureData {
    static void Describe(Schema<BreadRefillFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const BreadRefillFeatureData&) const = default;

    FeatureDataSource DataSource{};
    bool RefillBread = false;
};

struct HidePlayerLevelFeatureData {
    static void Describe(Schema<HidePlayerLevelFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const HidePlayerLevelFeatureData&) const = default;

    FeatureDataSource DataSource{};
    /// What the battle's avatar panel hides: 0 the power score, 1 the level, 2 both.
    int HidePlayerLevel = 0;
};

/// The review prompt needs the win streak and the interval, and any one of the other three.
struct ReviewRequestFeatureData {
    static void Describe(Schema<ReviewRequestFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const ReviewRequestFeatureData&) const = default;

    int MinimumCurrentWinStreakToShow = 0;
    int MinimumLevelToShow = 0;
    TimeSpan DurationFromFirstLoginToShow{};
    TimeSpan IntervalToShow{};
    int MinimumMatchCountToShow = 0;
    FeatureDataSource DataSource{};
};

/// A whole store product that the backend supplies.
struct StoreProductFeatureData {
    static void Describe(Schema<StoreProductFeatureData>& schema);
    std::string ToString() const;
    bool operator==(const StoreProductFeatureData&) const = default;

    FeatureDataSource DataSource{};
    std::shared_ptr<StoreProduct> Product{};
    /// The A/B variant, which is reported with a purchase.
    std::string VariantId{};
};

} // namespace tarnhold
