/*
 * Fills a gold-priced tile from its catalogue entry, then gives the spending component the price,
 * the popups and the callback that grants the goods. The store screen calls `Initialize` each time
 * it is enabled, so a tile can be set up repeatedly.
 */
#include "game/kingdom/store/ui/SoftCurrencyStoreProduct.h"

#include "game/framework/popups/PopupManager.h"
#include "game/framework/spending/SoftCurrencySpendingComponent.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/store/ProductManager.h"

namespace tarnhold {

DESCRIBE(SoftCurrencyStoreProduct) {
    schema.Base<PricedTile>();
    FIELDS(_product, _spendingComponent);
}

void SoftCurrencyStoreProduct::Initialize() {
    const SoftCurrencyProductInfo& info =
        ProductManager::Instance->PurchaseHandler->GetSCPurchasableProductInfo(_product);
    const std::string name = Translate(info.NameLocalizationKey);
    Display(name, GoodsOf(_product), info.Amount);

    const PopupManager& popups = *PopupManager::Instance;
    // The callback carries its own copy of the amount, because `info` is a local reference. An
    // amount of 5 gives an id that ends in x5.
    _spendingComponent->Initialize(popups.PaymentConfirmationPopup, popups.ErrorMessagePopup, info.SoftCurrencyCost,
                                   WhileAlive(this, [this, amount = info.Amount] { MakePurchase(amount); }), {},
                                   fmt::format("{}x{}", _product, info.Amount), name);
}

void SoftCurrencyStoreProduct::MakePurchase(int amount) {
    Grant(_product, amount);
    Celebrate();
}

} // namespace tarnhold
