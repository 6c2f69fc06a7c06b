/*
 * Runs a gem-priced tile from display to grant. The catalogue entry supplies the name, amount and
 * cost; the spending component handles payment and calls back into the tile, which grants the
 * goods. A unique product is then set up again as owned.
 */
#include "game/kingdom/store/ui/HardCurrencyStoreProduct.h"

#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/spending/HardCurrencySpendingComponent.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

namespace {

// A player who cancels gets no error message; any other reason shows one.
void OnPurchaseFailed(CurrencyPurchaseFailReason reason) {
    if (reason == CurrencyPurchaseFailReason::UserCancelled) return;
    PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::CouldNotCompletePurchase);
}

} // namespace

DESCRIBE(HardCurrencyStoreProduct) {
    schema.Base<PricedTile>();
    FIELDS(_product, _spendingComponent);
}

const HardCurrencyProductInfo& HardCurrencyStoreProduct::Info() const {
    return ProductManager::Instance->PurchaseHandler->GetHCPurchasableProductInfo(_product);
}

void HardCurrencyStoreProduct::Initialize() {
    const ProductManager& products = *ProductManager::Instance;
    const HardCurrencyProductInfo& info = Info();
    // Must precede the ownership check below, which looks the product up by this id.
    if (info.UniqueIAPProduct != IAPProduct::None)
        _inventoryItemId = products.PurchaseHandler->GetIAPProductId(info.UniqueIAPProduct);
    Display(Translate(info.NameLocalizationKey), GoodsOf(_product), info.Amount);
    // A ruler that came in a bundle is owned too, though the backend lists only the bundle.
    InitializeSpendingComponent(products.HasPurchasedItem(_inventoryItemId) || IsOwned(GoodsOf(_product)));
}

// Called at setup and again after a unique purchase. Ownership counts only for unique products:
// with `UniquePurchase` false, the component is told false even if the player has the goods.
void HardCurrencyStoreProduct::InitializeSpendingComponent(bool owned) {
    const PopupManager& popups = *PopupManager::Instance;
    const HardCurrencyProductInfo& info = Info();
    _spendingComponent->Initialize(popups.PaymentConfirmationPopup, popups.ErrorMessagePopup, info.HardCurrencyCost,
                                   WhileAlive(this, [this] { MakePurchase(); }), OnPurchaseFailed, NameOf(_product),
                                   Translate(info.NameLocalizationKey), _inventoryItemId, owned && info.UniquePurchase);
}

// The callback given to the spending component. A repeatable product needs nothing after the
// grant, so its tile stays as it was.
void HardCurrencyStoreProduct::MakePurchase() {
    Grant(_product, Info().Amount);
    Celebrate();
    if (!Info().UniquePurchase) return;
    PlayFabManager::Instance->FetchInventoryDelayed(ProductManager::InventoryFetchDelay);
    // Marks the tile as owned at once instead of waiting for the delayed inventory fetch.
    InitializeSpendingComponent(true);
}

} // namespace tarnhold
