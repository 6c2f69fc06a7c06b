/*
 * Answers whether a product is waiting, running or expired from two saved lists: the active timers
 * and the ids of expired products. Both are searched by the product's id, so static and dynamic
 * products are treated alike.
 */
#include "game/kingdom/store/records/StoreData.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/save/SaveLoadManager.h"

namespace tarnhold {

DESCRIBE(TimedBundleInfo) {
    FIELDS(StartTime, EndTime, BundleId);
}

DESCRIBE(PendingPurchase) {
    FIELDS(OrderId, StoreSpecificId);
}

DESCRIBE(StoreData) {
    FIELDS(HasPurchases, CurrentSoftCurrencyOfferStartTimeStamp, CurrentSoftCurrencyOffer,
           CurrentSoftCurrencyOfferHasBeenPurchased, CurrentSoftCurrencyOfferPrice, CurrentSoftCurrencyOfferHasBeenSeen,
           ExpiredProductIds, ActiveTimedBundles, PendingPurchases);
}

StoreData& StoreData::Current() {
    return *SaveLoadManager::Instance->CurrentStoreData;
}

// The pointer leads into `ActiveTimedBundles`, so copy what you need before timers are added or
// removed.
const TimedBundleInfo* StoreData::GetActiveTimedBundleOrDefault(const StoreProduct& product) const {
    return FindBy(ActiveTimedBundles, product.GetId(), &TimedBundleInfo::BundleId);
}

// The result goes negative once the end has passed: an end of 12:00 read at 12:05 gives minus five
// minutes. Zero can also mean that there is no timer, which `TimerExists` tells apart.
TimeSpan StoreData::GetRemainingProductTime(const StoreProduct& product, DateTime now) const {
    const TimedBundleInfo* timer = GetActiveTimedBundleOrDefault(product);
    return timer ? timer->GetRemainingTime(now) : TimeSpan{};
}

bool StoreData::ProductTimerHasExpired(const StoreProduct& product, DateTime now) const {
    const TimedBundleInfo* timer = GetActiveTimedBundleOrDefault(product);
    return timer && timer->HasExpired(now);
}

// Does not mark the product as expired. Unless `MakeProductExpired` is called too, a product whose
// requirements are met counts as active again.
void StoreData::RemoveActiveTimedProduct(const StoreProduct& product) {
    std::erase_if(ActiveTimedBundles,
                  [id = product.GetId()](const TimedBundleInfo& timer) { return timer.BundleId == id; });
}

bool StoreData::ProductHasExpired(const StoreProduct& product) const {
    return Contains(ExpiredProductIds, product.GetId());
}

// A product without a timer passes the last test, so one that has yet to start can be active.
bool StoreData::ProductIsActive(const StoreProduct& product, const OfferContext& context) const {
    return product.StartingRequirementsAreMet(context) && !ProductHasExpired(product) &&
           !ProductTimerHasExpired(product, context.Now);
}

const StoreProduct* StoreData::GetStoreProduct(const std::string& productId) const {
    return FindBy(StoreProducts, productId, &StoreProduct::GetId);
}

} // namespace tarnhold
