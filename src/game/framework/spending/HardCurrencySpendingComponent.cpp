/*
 * Drives a gem price button: a press checks ownership, connection and pending spends, and then
 * opens the shared confirmation or leads to the store. The button keeps the number of the question
 * it opened, by which its update tells whether the popup still shows this offer and may take a new
 * price.
 */
#include "game/framework/spending/HardCurrencySpendingComponent.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/core/Pause.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

DESCRIBE(HardCurrencySpendingComponent) {
    schema.Base<SpendingComponent>();
}

void HardCurrencySpendingComponent::Initialize(PaymentConfirmationPopup* confirmPopup,
                                               ErrorMessagePopup* errorMessagePopup, int cost,
                                               PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail,
                                               const std::string& sourceId, const std::string& purchaseDescription,
                                               const std::string& inventoryItemId, bool uniqueOwned) {
    _inventoryItemId = inventoryItemId;
    // Set before `SetUp`, which ends by tinting the button through `LooksAffordable`, and that
    // reads this flag.
    _uniqueOwned = uniqueOwned;
    SetUp(confirmPopup, errorMessagePopup, cost, std::move(onPurchaseSuccess), std::move(onPurchaseFail), sourceId,
          purchaseDescription);
    _buttonText->Text = uniqueOwned ? Translate(LocalizationKey::Owned) : Format("<sprite=31> {0}", cost);
    // What is owned cannot be bought again, and must not look as if it could.
    if (Button* button = Object().Get<Button>()) button->Interactable = !uniqueOwned;
}

// An owned item counts as affordable, so its button keeps the colour for enough gems. `Pressed`
// turns it away before asking this.
bool HardCurrencySpendingComponent::LooksAffordable() const {
    return _uniqueOwned || ResourceManager::Instance->HasEnoughHardCurrency(Cost());
}

// An empty `_ownQuestion` equals no number, and a hidden popup reports 0 while questions count
// from 1, so no price is written before the first question or after closing.
void HardCurrencySpendingComponent::OnUpdate() {
    SpendingComponent::OnUpdate();
    // The popup is shared: once it asks about something else, this button's price must stay out of it.
    if (!_confirmPopup || _ownQuestion != _confirmPopup->OpenQuestion()) return;
    constexpr TimeSpan PricingInterval{TimeSpan::TicksPerSecond};
    if (IsPausing(_shouldNextUpdate, PricingInterval)) return;
    _shouldNextUpdate = Clock::Now() + PricingInterval;
    _confirmPopup->UpdateValues(Cost(), ConfirmText());
}

void HardCurrencySpendingComponent::Pressed() {
    if (_uniqueOwned || !CheckConnection()) return;
    // `PayGems` refuses while a spend is pending, so the player is told here and not after
    // confirming.
    if (PlayerResourceData::Current().HasPendingSpend())
        return _errorMessagePopup->ShowPopup(LocalizationKey::AlreadyProcessingPurchase);

    if (LooksAffordable()) {
        AskToConfirm(CurrencyType::Hard, _inventoryItemId);
        _ownQuestion = _confirmPopup->OpenQuestion();
    } else {
        AnalyticsManager::SendAnalyticsInsufficientHardCurrencyPressed(_productType);
        SendToStore();
    }
}

} // namespace tarnhold
