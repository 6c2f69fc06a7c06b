/*
 * Drives a gold price button. A press without a connection stops at a message, an affordable price
 * opens the shared confirmation, and a price beyond the player's gold is reported to analytics and
 * explained before the player is sent to the store.
 */
#include "game/framework/spending/SoftCurrencySpendingComponent.h"

#include "engine/ui/Label.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(SoftCurrencySpendingComponent) {
    schema.Base<SpendingComponent>();
}

void SoftCurrencySpendingComponent::Initialize(PaymentConfirmationPopup* confirmPopup,
                                               ErrorMessagePopup* errorMessagePopup, int cost,
                                               PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail,
                                               const std::string& sourceId, const std::string& purchaseDescription) {
    SetUp(confirmPopup, errorMessagePopup, cost, std::move(onPurchaseSuccess), std::move(onPurchaseFail), sourceId,
          purchaseDescription);
    _buttonText->Text = Format("<sprite=30> {0}", cost);
    // The tint does not wait for an answer: `SetUp` has already coloured the button, and the
    // update in each frame follows any later change of the balance.
    if (PlayFabManager::HasServerConnection()) PlayFabManager::Instance->FetchVirtualCurrencyBalance();
}

bool SoftCurrencySpendingComponent::LooksAffordable() const {
    return ResourceManager::Instance->HasEnoughResource(ResourceType::Gold, Cost());
}

void SoftCurrencySpendingComponent::Pressed() {
    if (!CheckConnection()) return;
    // The item id stays empty because `PayGold` makes no use of one.
    if (LooksAffordable()) return AskToConfirm(CurrencyType::Soft, "");
    AnalyticsManager::SendAnalyticsInsufficientSoftCurrencyPressed(_productType);
    _errorMessagePopup->ShowPopup(LocalizationKey::NotEnoughSoftCurrency);
    SendToStore();
}

} // namespace tarnhold
