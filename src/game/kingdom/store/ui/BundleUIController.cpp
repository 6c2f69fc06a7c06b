/*
 * Keeps a bundle's tile in step with whether the product manager offers it.
 */
#include "game/kingdom/store/ui/BundleUIController.h"

#include "game/kingdom/store/ProductManager.h"
#include "game/kingdom/store/ui/PurchaseButton.h"

namespace tarnhold {

DESCRIBE(BundleUIController) {
    schema.Base<BundleView>();
}

void BundleUIController::SetPurchasable(bool purchasable) {
    Object().Require<PurchaseButton>().SetPurchasable(purchasable);
}

bool BundleUIController::Refresh(const StoreProduct& bundle) {
    const bool isOffered = ProductManager::Instance->ShouldShowBundle(bundle);
    // Filled only while hidden, before it is shown, so repeated refreshes do not rebuild a visible
    // tile.
    if (isOffered && !Object().IsActiveSelf()) Initialize(bundle);
    Show(isOffered);
    return isOffered;
}

} // namespace tarnhold
