/*
 * Shows a product's price and turns a click into an event carrying its id. Setting the price does
 * not enable the button; `SetPurchasable` does that separately.
 */
#include "game/kingdom/store/ui/PurchaseButton.h"

#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PurchaseButton) {
    FIELDS(_staticProductId, _dynamicProductId, _button, _priceText);
    OPERATIONS(OnButtonClicked);
}

void PurchaseButton::Offer(const std::string& priceText) {
    _priceText->Text = priceText;
}

void PurchaseButton::SetPurchasable(bool purchasable) {
    _button->Interactable = purchasable;
}

void PurchaseButton::OnButtonClicked() {
    // Without a connection the player sees an error and the event is not raised, so no purchase is
    // requested.
    if (!PlayFabManager::HasServerConnection())
        return PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::NoServerConnection);
    PurchaseButtonClicked(ProductId());
}

} // namespace tarnhold
