/*
 * Keeps three kinds of sale going: purchases through the platform's store, timed bundles and the
 * rotating soft currency offer. Initialize hands the catalogue to the platform; OnUpdate then
 * steps the offer, the bundle timers and the unconfirmed orders. A purchase runs from Purchase
 * through CompleteOrder to the event OnProductPurchased, where OnPurchase grants the goods and
 * saves. An order is written to PendingPurchases as soon as it is placed and leaves the list when
 * it is granted or known to have failed, so a lost answer can be settled later, even in another
 * run.
 */
#include "game/kingdom/store/ProductManager.h"

#include "core/DataFault.h"
#include "core/Random.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/core/Pause.h"
#include "game/framework/core/Utility.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/LoadingSpinnerController.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/store/StoreGoods.h"
#include "game/kingdom/store/ui/BundleOfferPopup.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/features/FeatureManager.h"
#include "platform/Platform.h"

namespace tarnhold {

namespace {

constexpr TimeSpan BundleUpdateInterval{TimeSpan::TicksPerSecond};
/// Between questions about a pending order that the server did not answer.
constexpr TimeSpan ConfirmationInterval{10 * TimeSpan::TicksPerSecond};

/// Keeps half a grant out of the save, and lets saving go on however the grant ends.
struct SavingBlock {
    SavingBlock() { SaveLoadManager::Instance->BlockSaving(); }
    ~SavingBlock() { SaveLoadManager::Instance->UnblockSaving(); }
};

int CalculateRandomPrice(const SoftCurrencyProductMapping& candidate) {
    return Random::Rules().Int(candidate.MinimumPrice, candidate.MaximumPrice + 1);
}

} // namespace

DESCRIBE(ProductManager) {
    FIELDS(PurchaseHandler);
}

void ProductManager::OnCreate() {
    // A second instance must not subscribe, or one purchase would be granted twice.
    if (InitializeSingleton()) OnProductPurchased.Subscribe(this, &ProductManager::OnPurchase);
}

void ProductManager::Initialize() {
    std::vector<StoreProduct> dynamicProducts;
    for (const auto& feature : FeatureManager::Instance->GetStoreProductFeatures())
        if (feature.Product) dynamicProducts.push_back(*feature.Product);
    // The products that come from features go in before the catalogue is read below, so that it
    // can hold them too.
    PurchaseHandler->InitializeProducts(dynamicProducts);

    const std::vector<StoreProduct> catalogue = StoreData::Current().StoreProducts;
    std::vector<std::string> storeIds;
    storeIds.reserve(catalogue.size());
    for (const StoreProduct& product : catalogue) storeIds.push_back(product.GetStoreSpecificId(CurrentStoreType));
    // The answer comes later; until it sets Initialized, no pending order is confirmed. The loop
    // below does not wait for it, since the bundle timers do not depend on the platform's store.
    platform::Platform::Get().Purchases.Initialize(storeIds, WhileAlive(this, [this] {
                                                       Initialized = true;
                                                       OnStoreInitialized();
                                                   }));
    for (const StoreProduct& product : catalogue) ResolveProductState(product);
}

void ProductManager::OnUpdate() {
    if (!SaveLoadManager::Instance->MigrationsDone) return;
    UpdateSoftCurrencyOffer();
    UpdateTimedBundles();
    ConfirmPendingPurchases();
}

void ProductManager::UpdateTimedBundles() {
    const DateTime now = Clock::Now();
    if (IsPausing(_nextBundleUpdate, BundleUpdateInterval, now)) return;
    // Counted from now, not from the missed moment: a check due at 11.0 s that runs at 11.3 s puts
    // the next at 12.3 s, and a long gap is not made up by a burst of checks.
    _nextBundleUpdate = now + BundleUpdateInterval;
    for (const StoreProduct& product : StoreData::Current().StoreProducts)
        if (product.IsBundle()) ResolveProductState(product);
}

// Moves a product one step at most: without a timer, a timed product that is active gets one that
// starts now; with a timer that has run out, the product is marked expired. A running timer, or
// one whose product is already marked, is left alone.
void ProductManager::ResolveProductState(const StoreProduct& product) {
    StoreData& store = StoreData::Current();
    const OfferContext context = OfferContext::Current();
    const TimedBundleInfo* timer = store.GetActiveTimedBundleOrDefault(product);
    if (!timer) {
        if (product.IsTimed() && store.ProductIsActive(product, context))
            store.ActiveTimedBundles.push_back({context.Now, product.GetEndingTime(context.Now), product.GetId()});
    } else if (timer->HasExpired(context.Now) && !store.ProductHasExpired(product)) {
        // A copy, because the removal takes away the entry that timer points to, and the event
        // still needs its data. The event is raised last, so that listeners find the store already
        // changed.
        const TimedBundleInfo ended = *timer;
        store.RemoveActiveTimedProduct(product);
        store.MakeProductExpired(product);
        OnTimedBundleExpired(ended);
    }
}

bool ProductManager::ShouldShowBundle(const StoreProduct& product) const {
    return StoreData::Current().ProductIsActive(product, OfferContext::Current());
}

bool ProductManager::TryShowOffer() {
    if (PlayerData::Current().InFirstTutorial()) return false;
    StoreData& store = StoreData::Current();
    // By reference, as the mark set below has to land in the stored timer. It makes a timer bring
    // up its popup just once; the first that qualifies ends the search.
    for (TimedBundleInfo& timer : store.ActiveTimedBundles) {
        // A timer outlives a product that has been withdrawn remotely.
        const StoreProduct* product = store.GetStoreProduct(timer.BundleId);
        if (timer.HasBeenOffered || !product) continue;
        BundleOfferPopup& popup = *PopupManager::Instance->BundleOfferPopup;
        popup.Initialize(*product);
        popup.Show(true);
        timer.HasBeenOffered = true;
        return true;
    }
    return false;
}

bool ProductManager::IsEventBundle(const StoreProduct& product) {
    return product.StaticId == IAPProduct::HalloweenBundle1 || product.StaticId == IAPProduct::HalloweenBundle2;
}

SoftCurrencyProductOffer ProductManager::CurrentSoftCurrencyProductOffer() const {
    const StoreData& store = StoreData::Current();
    const auto* candidate = PurchaseHandler->GetSoftCurrencyOfferProduct(store.CurrentSoftCurrencyOffer);
    // An unknown product or a start time that was not set yields the empty offer, whose Product is
    // None; callers take that as the sign that there is no offer.
    if (!candidate || store.CurrentSoftCurrencyOfferStartTimeStamp == DateTime::Min()) return {};
    return {.Product = candidate->Product,
            .Sprite = candidate->Sprite ? candidate->Sprite : PictureOf(GoodsOf(candidate->Product)),
            .StartTime = store.CurrentSoftCurrencyOfferStartTimeStamp,
            .Duration = TimeSpan::FromMinutes(PurchaseHandler->SoftCurrencyOfferDurationInMinutes),
            .HasBeenPurchased = store.CurrentSoftCurrencyOfferHasBeenPurchased,
            .SoftCurrencyCost = store.CurrentSoftCurrencyOfferPrice};
}

void ProductManager::UpdateSoftCurrencyOffer() {
    SoftCurrencyProductOffer offer = CurrentSoftCurrencyProductOffer();
    // A first offer is drawn without the events for expired and started; these mark the change
    // from one offer to the next.
    if (offer.Product == SoftCurrencyProduct::None) offer = DrawSoftCurrencyOffer();

    const TimeSpan remaining = offer.EndTime() - Clock::Now();
    // Exactly zero still counts as running. An offer from 12:00 that lasts 30 minutes is reported
    // with zero left at 12:30 and replaced at the first update after that.
    if (remaining >= TimeSpan{}) return OnSoftCurrencyOfferRemainingTimeChanged(remaining);
    // The old offer is a copy taken above, and is reported before the draw writes over the stored
    // one. After a long absence a single new offer is drawn, starting now; those that would have
    // come between are not made up.
    OnSoftCurrencyOfferExpired(offer);
    OnSoftCurrencyOfferStarted(DrawSoftCurrencyOffer());
}

SoftCurrencyProductOffer ProductManager::DrawSoftCurrencyOffer() {
    const SoftCurrencyProductMapping& candidate = PurchaseHandler->GetRandomSoftCurrencyOfferProduct();
    StoreData& store = StoreData::Current();
    store.CurrentSoftCurrencyOfferStartTimeStamp = Clock::Now();
    store.CurrentSoftCurrencyOffer = candidate.Product;
    store.CurrentSoftCurrencyOfferPrice = CalculateRandomPrice(candidate);
    store.CurrentSoftCurrencyOfferHasBeenPurchased = false;
    store.CurrentSoftCurrencyOfferHasBeenSeen = false;
    return CurrentSoftCurrencyProductOffer();
}

bool ProductManager::HasUnseenSoftCurrencyOffer() const {
    const StoreData& store = StoreData::Current();
    return !store.CurrentSoftCurrencyOfferHasBeenPurchased && !store.CurrentSoftCurrencyOfferHasBeenSeen;
}

DateTime ProductManager::GetCurrentSoftCurrencyOfferEndTime() const {
    const SoftCurrencyProductOffer offer = CurrentSoftCurrencyProductOffer();
    return offer.Product == SoftCurrencyProduct::None ? Clock::Now() : offer.EndTime();
}

void ProductManager::SkipSoftCurrencyOfferTime(TimeSpan span) {
    DateTime& start = StoreData::Current().CurrentSoftCurrencyOfferStartTimeStamp;
    // Moving the start back brings the end nearer: 12:00 less a span of 10 minutes is 11:50, and
    // the offer ends ten minutes sooner.
    start = start - span;
}

void ProductManager::OnSoftCurrencyProductPurchased(SoftCurrencyProduct product) {
    // Sent before the flag changes, so the report shows the offer as it stood when it was bought.
    // The offer then keeps its place, marked as purchased, until its time is up.
    AnalyticsManager::SendAnalyticsSoftCurrencyOfferPurchased(CurrentSoftCurrencyProductOffer());
    StoreData::Current().CurrentSoftCurrencyOfferHasBeenPurchased = true;
    Grant(product, 1);
}

void ProductManager::Purchase(const StoreProduct& product) {
    UserInitiatedPurchaseInProgress = true;
    PopupManager::Instance->LoadingSpinnerController->StartLoading();

    const std::string& storeId = product.GetStoreSpecificId(CurrentStoreType);
    // An earlier order of the product whose answer was lost is settled first, so that no one pays for it twice.
    if (const PendingPurchase* earlier =
            FindBy(StoreData::Current().PendingPurchases, storeId, &PendingPurchase::StoreSpecificId)) {
        UserInitiatedPurchaseInProgress = false;
        _awaitedOrder = earlier->OrderId;
        _nextConfirmation = {};
        return;
    }
    // Shared by the two callbacks: onPlaced fills it in, onDone reads it. It is still empty if the
    // purchase failed before an order was placed.
    const auto orderId = std::make_shared<std::string>();
    // Does not capture this and is not bound to its life, so an order is recorded and saved at
    // once even if this component is gone by then.
    const auto onPlaced = [storeId, orderId](const std::string& placed) {
        *orderId = placed;
        StoreData::Current().PendingPurchases.push_back({placed, storeId});
        SaveLoadManager::Instance->Save();
    };
    const auto onDone = WhileAlive(this, [this, storeId, orderId](platform::PurchaseResult result) {
        UserInitiatedPurchaseInProgress = false;
        switch (result) {
        case platform::PurchaseResult::Completed: return CompleteOrder(*orderId, storeId);
        case platform::PurchaseResult::Cancelled:
            PopupManager::Instance->LoadingSpinnerController->StopLoading();
            return OnProductPurchaseFailed(storeId);
        case platform::PurchaseResult::Failed:
            if (!orderId->empty()) ForgetOrder(*orderId);
            return FailPurchase(storeId);
        case platform::PurchaseResult::Unknown:
            // The spinner stays while the server is asked at once what became of the order.
            _awaitedOrder = *orderId;
            _nextConfirmation = {};
            return;
        }
    });
    platform::Platform::Get().Purchases.Buy(storeId, Translate(product.GetNameLocalizationKey()), onPlaced, onDone);
}

void ProductManager::ConfirmPendingPurchases() {
    const std::vector<PendingPurchase>& pending = StoreData::Current().PendingPurchases;
    platform::Purchases& purchases = platform::Platform::Get().Purchases;
    if (pending.empty() || !Initialized || _isConfirming || purchases.IsBuying()) return;
    const DateTime now = Clock::UtcNow();
    if (IsPausing(_nextConfirmation, ConfirmationInterval, now)) return;
    _nextConfirmation = now + ConfirmationInterval;

    // An order that this run could not grant waits for the next start, whose catalogue may know it; the others go on.
    const PendingPurchase* awaited = FindBy(pending, _awaitedOrder, &PendingPurchase::OrderId);
    const auto grantable = std::ranges::find_if(pending, [this](const PendingPurchase& order) {
        return std::ranges::find(_ungrantableOrders, order.OrderId) == _ungrantableOrders.end();
    });
    if (!awaited && grantable == pending.end()) return;
    // The awaited order goes first, even before older ones and even if an earlier grant of it
    // failed. Copied, because the list can change before the answer arrives, and settling an order
    // erases from it.
    const PendingPurchase order = awaited ? *awaited : *grantable;
    _isConfirming = true;
    purchases.Confirm(order.OrderId, WhileAlive(this, [this, order](platform::PurchaseResult result) {
                          _isConfirming = false;
                          SettleOrder(order, result);
                      }));
}

void ProductManager::SettleOrder(const PendingPurchase& order, platform::PurchaseResult result) {
    // The player who waits for this order is told now; any other was given up on in an earlier answer or run.
    const bool isAwaited = !_awaitedOrder.empty() && order.OrderId == _awaitedOrder;
    // Cleared whatever the answer is, so the player is told once; an order still unknown stays
    // pending and is asked about again later without a message.
    if (isAwaited) _awaitedOrder.clear();
    if (result == platform::PurchaseResult::Unknown) {
        if (isAwaited) FailPurchase(order.StoreSpecificId);
        return;
    }
    if (result == platform::PurchaseResult::Failed) {
        Log::Info("The purchase of {} was never made", order.StoreSpecificId);
        ForgetOrder(order.OrderId);
        if (isAwaited) FailPurchase(order.StoreSpecificId);
    } else {
        Log::Info("The server confirms the purchase of {}", order.StoreSpecificId);
        // An order settled in the background has no spinner of its own yet, and the grant stops
        // one.
        if (!isAwaited) PopupManager::Instance->LoadingSpinnerController->StartLoading();
        CompleteOrder(order.OrderId, order.StoreSpecificId);
    }
    // The next order need not wait, unless this one could not be settled.
    if (!FindBy(StoreData::Current().PendingPurchases, order.OrderId, &PendingPurchase::OrderId) ||
        std::ranges::find(_ungrantableOrders, order.OrderId) != _ungrantableOrders.end())
        _nextConfirmation = {};
}

void ProductManager::FailPurchase(const std::string& storeSpecificId) {
    PopupManager::Instance->LoadingSpinnerController->StopLoading();
    PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::CouldNotCompletePurchase);
    OnProductPurchaseFailed(storeSpecificId);
}

void ProductManager::CompleteOrder(const std::string& orderId, const std::string& storeSpecificId) {
    // OnPurchase gets just the store id from the event, so the order's id reaches it through this
    // member. Done clears it on every way out, so that a later grant cannot erase the wrong order.
    _completingOrder = orderId;
    struct Done {
        std::string& Order;
        ~Done() { Order.clear(); }
    } const done{_completingOrder};
    try {
        OnProductPurchased(storeSpecificId);
    } catch (const std::exception& error) {
        // The order stays pending, and so is not lost; it only must not stand before those that can be granted.
        Log::Error("Could not grant the purchase of {} (order {}): {}", storeSpecificId, orderId, error.what());
        DataFault::Note(error);
        if (std::ranges::find(_ungrantableOrders, orderId) == _ungrantableOrders.end())
            _ungrantableOrders.push_back(orderId);
        PopupManager::Instance->LoadingSpinnerController->StopLoading();
    }
}

void ProductManager::ForgetOrder(const std::string& orderId) {
    std::erase_if(StoreData::Current().PendingPurchases,
                  [&](const PendingPurchase& order) { return order.OrderId == orderId; });
    // Saved at once, or a restart would bring the order back and ask about it again.
    SaveLoadManager::Instance->Save();
}

void ProductManager::OnPurchase(const std::string& storeSpecificId) {
    PopupManager::Instance->LoadingSpinnerController->StopLoading();
    const std::string productId = PurchaseHandler->GetProductIdByStoreSpecificId(storeSpecificId);
    Log::Info("Applying purchased product with id {}", productId);
    const StoreProduct* product = PurchaseHandler->GetStoreProductByIdOrDefault(productId);
    {
        // Saving is blocked for the whole scope, so that no save can hold the goods while their
        // order is still pending, which would grant them again at the next start, nor lack the
        // goods once the order is gone.
        const SavingBlock block;
        product->IsBundle() ? GrantBundle(*product) : Grant(*product, false);
        // Whatever the grant gives, the order it settles and the end of interstitials go into the same save.
        StoreData& store = StoreData::Current();
        std::erase_if(store.PendingPurchases,
                      [&](const PendingPurchase& order) { return order.OrderId == _completingOrder; });
        store.HasPurchases = true;
    }
    // Comes after the block has ended, since a save inside it would be held back. A grant that
    // throws does not get here.
    SaveLoadManager::Instance->Save();
    PlayFabManager::Instance->FetchVirtualCurrencyBalance();
    if (!product->IslandThemes.empty() || !product->Avatars.empty())
        PlayFabManager::Instance->FetchInventoryDelayed(InventoryFetchDelay);
}

void ProductManager::GrantBundle(const StoreProduct& bundle) {
    StoreData& store = StoreData::Current();
    // Read before the two lines below end the bundle's timer; the analytics report the time that
    // was left at the purchase.
    const TimeSpan remaining = store.GetRemainingProductTime(bundle, Clock::Now());
    store.MakeProductExpired(bundle);
    store.RemoveActiveTimedProduct(bundle);
    Grant(bundle, IsEventBundle(bundle));

    const StoreProductFeatureData feature = FeatureManager::Instance->GetStoreProductFeatureData(bundle);
    if (!Utility::IsDefault(feature)) AnalyticsManager::SendBundleAnalytics(feature, remaining);
}

bool ProductManager::HasPurchasedItem(const std::string& storeSpecificId) const {
    return PlayFabManager::Instance->HasItemInInventory(storeSpecificId);
}

} // namespace tarnhold
