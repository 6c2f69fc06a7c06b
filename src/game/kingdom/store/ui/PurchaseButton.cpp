#include "game/kingdom/store/ui/PurchaseButton.h"

#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PurchaseButton) {
    FIELDS(_staticProductId, _dynamicProductId, _button, _priceText);
    OPERATIONS(OnButtonClicked);
}

void PurchaseButton::Offer(const std::string& priceText) {
    _priceText->Text = priceText;
    _button->Interactable = true;
}

void PurchaseButton::OnButtonClicked() {
    if (!PlayFabManager::HasServerConnection())
        return PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::NoServerConnection);

    ProductManager& products = *ProductManager::Instance;
    if (products.UserInitiatedPurchaseInProgress)
        return Log::Warning("User clicked purchase button while another purchase process is still in progress.");

    const StoreProduct* product = products.PurchaseHandler->GetStoreProductByIdOrDefault(ProductId());
    if (!product)
        return Log::Error("Unable to find product by id {} - You should configure it correctly to purchase handler",
                          ProductId());
    if (product->IsBundle()) Log::Info("Bundle purchase pressed");
    products.Purchase(*product);
}

} // namespace tarnhold
