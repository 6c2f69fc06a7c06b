#pragma once

#include "game/framework/spending/SpendingComponent.h"

namespace tarnhold {

/// A button that buys something for gems, after a confirmation. A player who cannot pay is sent to the store.
class HardCurrencySpendingComponent final : public SpendingComponent {
public:
    static void Describe(Schema<HardCurrencySpendingComponent>& schema);

    /// May be called again at any time: this button's open confirmation follows the price within a second.
    /// `uniqueOwned` shows "Owned" instead of a price, and sells nothing.
    void Initialize(PaymentConfirmationPopup* confirmPopup, ErrorMessagePopup* errorMessagePopup, int cost,
                    PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail, const std::string& sourceId,
                    const std::string& purchaseDescription, const std::string& inventoryItemId, bool uniqueOwned);
    void Pressed() override;

private:
    void OnUpdate() override;
    bool LooksAffordable() const override;

    std::string _inventoryItemId;
    bool _uniqueOwned = false;
    /// The confirmation that this button opened last.
    std::optional<int> _ownQuestion;
    DateTime _shouldNextUpdate;
};

} // namespace tarnhold
