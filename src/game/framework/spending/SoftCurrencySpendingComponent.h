#pragma once

#include "game/framework/spending/SpendingComponent.h"

namespace tarnhold {

/// A button that buys something for gold, after a confirmation. A player who cannot pay is sent to the store.
class SoftCurrencySpendingComponent final : public SpendingComponent {
public:
    static void Describe(Schema<SoftCurrencySpendingComponent>& schema);

    /// `sourceId` names the purchase for analytics, and the description for the player.
    void Initialize(PaymentConfirmationPopup* confirmPopup, ErrorMessagePopup* errorMessagePopup, int cost,
                    PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail, const std::string& sourceId,
                    const std::string& purchaseDescription);
    void Pressed() override;

private:
    bool LooksAffordable() const override;
};

} // namespace tarnhold
