#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/kingdom/store/PurchaseHandler.h"
#include "game/kingdom/store/records/SoftCurrencyProductOffer.h"
#include "game/kingdom/store/records/StoreData.h"
#include "platform/Purchases.h"

namespace tarnhold {

/// Runs the store: the catalogue, the timers of bundles, the timed gold offer and real-money purchases.
class ProductManager final : public ImmortalSingletonBase<ProductManager> {
public:
    static void Describe(Schema<ProductManager>& schema);

    /// Seconds that the backend gets to put a bought theme or avatar into its inventory.
    static constexpr float InventoryFetchDelay = 2;

    /// At start-up, after the feature flags.
    void Initialize();

    /// Starts the product's timer when its requirements are met, and expires it when that has run out.
    void ResolveProductState(const StoreProduct& product);
    bool ShouldShowBundle(const StoreProduct& product) const;
    /// Shows the popup of the oldest running bundle that has not been offered in this run; false when there is none.
    bool TryShowOffer();
    /// Event bundles are sold in their event's section, and the backend credits their gems.
    static bool IsEventBundle(const StoreProduct& product);

    /// As the store record has it; the default value when that holds no offer that is still on sale.
    SoftCurrencyProductOffer CurrentSoftCurrencyProductOffer() const;
    bool HasUnseenSoftCurrencyOffer() const;
    DateTime GetCurrentSoftCurrencyOfferEndTime() const;
    void SkipSoftCurrencyOfferTime(TimeSpan span);
    /// Records and grants the gold offer, which the caller has taken the gold for.
    void OnSoftCurrencyProductPurchased(SoftCurrencyProduct product);

    /// Hands the product to the platform's purchase service. `OnProductPurchased` or `OnProductPurchaseFailed` follows;
    /// after a lost answer the order stays pending, and is granted once the server confirms it. While one is pending,
    /// buying the product again asks after that order instead.
    void Purchase(const StoreProduct& product);
    /// Grants a real-money product, and, in the same save, settles the order that it completes. Throws, with nothing
    /// granted, for an unknown id.
    void OnPurchase(const std::string& storeSpecificId);
    /// Whether the backend's inventory holds an item of this store id.
    bool HasPurchasedItem(const std::string& storeSpecificId) const;
    /// The app store whose ids and quantities count; only one is served.
    static StoreType GetCurrentStoreType() { return CurrentStoreType; }

    const tarnhold::PurchaseHandler* PurchaseHandler = nullptr;
    /// The purchase service is ready.
    bool Initialized = false;
    bool UserInitiatedPurchaseInProgress = false;

    /// Both carry the store id.
    Event<const std::string&> OnProductPurchased;
    Event<const std::string&> OnProductPurchaseFailed;
    Event<> OnStoreInitialized;
    /// An offer that has run out, and the one that replaces it.
    Event<const SoftCurrencyProductOffer&> OnSoftCurrencyOfferExpired;
    Event<const SoftCurrencyProductOffer&> OnSoftCurrencyOfferStarted;
    /// Every frame.
    Event<TimeSpan> OnSoftCurrencyOfferRemainingTimeChanged;
    Event<const TimedBundleInfo&> OnTimedBundleExpired;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateSoftCurrencyOffer();
    SoftCurrencyProductOffer DrawSoftCurrencyOffer();
    void UpdateTimedBundles();
    void GrantBundle(const StoreProduct& bundle);
    /// Asks the server about the oldest pending order that this run can grant, one at a time.
    void ConfirmPendingPurchases();
    void SettleOrder(const PendingPurchase& order, platform::PurchaseResult result);
    /// Tells the player, and ends the wait.
    void FailPurchase(const std::string& storeSpecificId);
    void CompleteOrder(const std::string& orderId, const std::string& storeSpecificId);
    void ForgetOrder(const std::string& orderId);

    DateTime _nextBundleUpdate;
    DateTime _nextConfirmation;
    bool _isConfirming = false;
    /// The order that the grant running now settles.
    std::string _completingOrder;
    /// The order whose answer was lost while the player waits for it; it is asked after first.
    std::string _awaitedOrder;
    /// Orders that the server made but whose grant failed in this run, such as one of a product that the catalogue
    /// no longer has. They stay pending for the next start.
    std::vector<std::string> _ungrantableOrders;
};

} // namespace tarnhold
