#pragma once

#include "core/Event.h"
#include "engine/Scene.h"
#include "game/framework/spending/CurrencyType.h"

namespace tarnhold {

class ErrorMessagePopup;
class Label;
class PaymentConfirmationPopup;

/// What the gold and the gem button share. It lies on the object of its `Button`, whose `Image` it tints by whether
/// the player can pay.
class SpendingComponent : public Component {
public:
    static void Describe(Schema<SpendingComponent>& schema);

    /// Fired when a player sent to the store has reached the kingdom, which then opens its store.
    static inline constinit Event<> OnStoreWanted;

    int Cost() const { return _cost; }
    virtual void Pressed() = 0;

    /// What the owner asked for in `Initialize`, run when the payment has gone through or has failed.
    PurchaseSucceeded OnPurchaseSuccess;
    PurchaseFailed OnPurchaseFail;

protected:
    virtual bool LooksAffordable() const = 0;

    void OnUpdate() override { Recolour(); }
    void SetUp(PaymentConfirmationPopup* confirmPopup, ErrorMessagePopup* errorMessagePopup, int cost,
               PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail, const std::string& sourceId,
               const std::string& purchaseDescription);
    void Recolour();
    /// Tells the player when there is no connection.
    bool CheckConnection();
    void AskToConfirm(CurrencyType currency, const std::string& inventoryItemId);
    std::string ConfirmText() const;
    static void SendToStore();

    Handle<Label> _buttonText;
    Handle<PaymentConfirmationPopup> _confirmPopup;
    Handle<ErrorMessagePopup> _errorMessagePopup;
    std::string _productType;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _enoughColor = Color::Hex(0x84dc4c);
    Color _notEnoughColor = Color::Hex(0xf0806a);
    int _cost = 0;
    std::string _purchaseDescription;
};

} // namespace tarnhold
