/*
 * Gives the soft currency offer's tile one setter for each part of its display and reports clicks
 * with the product it holds. The tile decides nothing itself: price, remaining time and purchase
 * state are all passed in.
 */
#include "game/kingdom/store/ui/SoftCurrencyProductUIController.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

DESCRIBE(SoftCurrencyProductUIController) {
    FIELDS(_titleText, _nameText, _priceText, _remainingTimeText, _picture, _purchaseButton, _boughtPicture,
           _onPurchased);
    OPERATIONS(OnButtonClicked);
}

void SoftCurrencyProductUIController::OnButtonClicked() {
    PurchaseButtonClicked(_product);
}

void SoftCurrencyProductUIController::SetPriceText(const std::string& text) {
    _priceText->Text = text;
}

void SoftCurrencyProductUIController::SetSprite(Sprite sprite) {
    _picture->Sprite = sprite;
}

// Greys nothing out by hand: it only sets whether the button reacts, and leaves it in place.
void SoftCurrencyProductUIController::SetPurchasable(bool purchasable) {
    _purchaseButton->Interactable = purchasable;
}

// The text stands still between calls, so the caller must repeat this for a running countdown.
void SoftCurrencyProductUIController::SetRemainingTime(TimeSpan span) {
    _remainingTimeText->Text = Utility::GetPrettyTime(span);
}

void SoftCurrencyProductUIController::SetOfferTitle(LocalizationKey key) {
    _titleText->Text = Translate(key);
}

// Hides the whole button rather than disabling it; passing false brings it back with its
// `Interactable` value unchanged.
void SoftCurrencyProductUIController::SetPurchased(bool purchased) {
    _purchaseButton->Object().SetActive(!purchased);
}

void SoftCurrencyProductUIController::SetItemName(const std::string& name) {
    _nameText->Text = name;
}

} // namespace tarnhold
