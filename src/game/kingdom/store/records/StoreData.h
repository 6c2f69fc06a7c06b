#pragma once

#include "game/kingdom/store/records/SoftCurrencyProduct.h"
#include "game/kingdom/store/records/StoreProduct.h"

namespace tarnhold {

/// The timer of a timed product, in local time.
struct TimedBundleInfo {
    static void Describe(Schema<TimedBundleInfo>& schema);

    TimeSpan GetRemainingTime(DateTime now) const { return EndTime - now; }
    bool HasExpired(DateTime now) const { return now > EndTime; }

    DateTime StartTime;
    DateTime EndTime;
    std::string BundleId;
    /// Not saved, so that each run of the game offers a running bundle once.
    bool HasBeenOffered = false;
};

/// A real-money order that the player has confirmed and that has not been granted or found never made. It is saved
/// before the server hears of it, so that an order whose answer is lost is granted once the server confirms it.
struct PendingPurchase {
    static void Describe(Schema<PendingPurchase>& schema);

    std::string OrderId;
    std::string StoreSpecificId;
};

/// The saved state of the store. A timed product waits, then runs with a timer, then is expired for good.
struct StoreData {
    static void Describe(Schema<StoreData>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static StoreData& Current();

    /// Null when the product has no timer.
    const TimedBundleInfo* GetActiveTimedBundleOrDefault(const StoreProduct& product) const;
    bool TimerExists(const StoreProduct& product) const { return GetActiveTimedBundleOrDefault(product) != nullptr; }
    /// Zero, and false, without a timer.
    TimeSpan GetRemainingProductTime(const StoreProduct& product, DateTime now) const;
    bool ProductTimerHasExpired(const StoreProduct& product, DateTime now) const;
    void RemoveActiveTimedProduct(const StoreProduct& product);

    bool ProductHasExpired(const StoreProduct& product) const;
    void MakeProductExpired(const StoreProduct& product) { ExpiredProductIds.push_back(product.GetId()); }
    /// Its requirements are met, and it has neither been bought nor run out.
    bool ProductIsActive(const StoreProduct& product, const OfferContext& context) const;

    /// Null when the catalogue lacks it.
    const StoreProduct* GetStoreProduct(const std::string& productId) const;

    /// Any real-money purchase ends the interstitial advertisements.
    bool HasPurchases = false;
    DateTime CurrentSoftCurrencyOfferStartTimeStamp;
    SoftCurrencyProduct CurrentSoftCurrencyOffer{};
    bool CurrentSoftCurrencyOfferHasBeenPurchased = false;
    int CurrentSoftCurrencyOfferPrice = 0;
    bool CurrentSoftCurrencyOfferHasBeenSeen = false;
    std::vector<std::string> ExpiredProductIds;
    /// In the order in which they started.
    std::vector<TimedBundleInfo> ActiveTimedBundles;
    /// Oldest first.
    std::vector<PendingPurchase> PendingPurchases;
    /// The catalogue. Not saved, but built at every start.
    std::vector<StoreProduct> StoreProducts;
};

} // namespace tarnhold
