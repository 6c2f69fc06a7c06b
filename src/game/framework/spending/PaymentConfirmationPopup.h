#pragma once

#include "engine/Scene.h"
#include "game/framework/spending/CurrencyType.h"

namespace tarnhold {

class Label;

/// Asks before gold or gems are spent, and spends them. All price buttons share it, so the last `Show` wins.
class PaymentConfirmationPopup final : public Component {
public:
    static void Describe(Schema<PaymentConfirmationPopup>& schema);

    /// Each time the popup shows, with its accepting button, at which a tutorial may point.
    static inline constinit Event<SceneObject&> OnShown;

    /// `productType` names the purchase for analytics; `inventoryItemId` is the catalogue item bought, if any.
    void Show(int cost, PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail,
              const std::string& productType, CurrencyType currencyType, const std::string& confirmText,
              const std::string& inventoryItemId);
    void UpdateValues(int cost, const std::string& confirmText);

    /// Differs for every `Show`, and is 0 while the popup is hidden.
    int OpenQuestion() const { return Object().IsActiveSelf() ? _questionCount : 0; }

    void Confirm();
    /// Does nothing during the first tutorial.
    void Cancel();
    /// Hides the popup without any callback.
    void ClosePopup() { Object().SetActive(false); }

    Handle<SceneObject> AcceptButton;
    Handle<SceneObject> DeclineButton;
    Event<> OnShowPopup;
    /// Only after accepting.
    Event<> OnHidePopup;

private:
    /// The cost, currency, product, item and the two callbacks of the spend being confirmed, kept together so that a
    /// new request replaces them all at once.
    struct Purchase {
        int Cost = 0;
        CurrencyType Currency = CurrencyType::None;
        std::string ProductType;
        std::string InventoryItemId;
        PurchaseSucceeded OnSuccess;
        PurchaseFailed OnFail;

        void Succeed() const;
        void Fail(CurrencyPurchaseFailReason reason = CurrencyPurchaseFailReason::Failure) const;
    };

    void OnEnable() override;
    static void PayGold(const Purchase& purchase);
    static void PayGems(const Purchase& purchase);

    Handle<Label> _acceptButtonText;
    Handle<Label> _confirmText;
    Handle<Label> _costText;
    Handle<SceneObject> _hCIcon;
    Handle<SceneObject> _sCIcon;
    Purchase _purchase;
    int _questionCount = 0;
};

} // namespace tarnhold
