/*
 * Shows a product's title and price, and passes the player's yes or no on to the platform's
 * purchases.
 */
#include "game/online/screens/SandboxPurchaseDialog.h"

#include "engine/Widgets.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(SandboxPurchaseDialog) {
    FIELDS(_product, _price);
    OPERATIONS(Answer);
}

void SandboxPurchaseDialog::Open(const std::string& title, const std::string& priceText) {
    _product->Text = title;
    _price->Text = priceText;
    Object().SetActive(true);
}

void SandboxPurchaseDialog::Answer(bool confirmed) {
    // Hidden before answering, so that a dialog opened in response to the answer is not hidden
    // again.
    Object().SetActive(false);
    platform::Platform::Get().Purchases.Answer(confirmed);
}

} // namespace tarnhold
