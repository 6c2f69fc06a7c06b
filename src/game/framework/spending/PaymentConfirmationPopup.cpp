/*
 * Holds one purchase from the moment a price button asks until the player accepts or declines.
 * Accepting takes the purchase out, hides the popup and pays: gold is taken on the spot, while
 * gems go through a request that answers by callback behind a blocking wait popup. Declining
 * reports the failure as the player's own choice.
 */
#include "game/framework/spending/PaymentConfirmationPopup.h"

#include "engine/ui/Label.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/ScreenBlockingLoadingPopup.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(PaymentConfirmationPopup) {
    FIELDS(AcceptButton, DeclineButton, _acceptButtonText, _confirmText, _costText, _hCIcon, _sCIcon);
    OPERATIONS(Confirm, Cancel, ClosePopup);
}

void PaymentConfirmationPopup::Purchase::Succeed() const {
    // Calling an empty `std::function` throws, hence the test.
    if (OnSuccess) OnSuccess();
}

void PaymentConfirmationPopup::Purchase::Fail(CurrencyPurchaseFailReason reason) const {
    if (OnFail) OnFail(reason);
}

void PaymentConfirmationPopup::OnEnable() {
    // The popup outlives scenes, and each has a controller of its own.
    if (UIMasterController::Instance) UIMasterController::Instance->AddPopup(Object());
    OnShown(*AcceptButton);
}

void PaymentConfirmationPopup::Show(int cost, PurchaseSucceeded onPurchaseSuccess, PurchaseFailed onPurchaseFail,
                                    const std::string& productType, CurrencyType currencyType,
                                    const std::string& confirmText, const std::string& inventoryItemId) {
    // Counted up before the popup becomes visible, so the first question is number 1 and 0 stays
    // free for "none open".
    ++_questionCount;
    _purchase = {
        cost, currencyType, productType, inventoryItemId, std::move(onPurchaseSuccess), std::move(onPurchaseFail)};
    UpdateValues(cost, confirmText);
    _acceptButtonText->Text = Translate(LocalizationKey::ButtonAccept);
    _sCIcon->SetActive(currencyType == CurrencyType::Soft);
    _hCIcon->SetActive(currencyType == CurrencyType::Hard);
    if (currencyType == CurrencyType::Soft) AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationShown(productType);
    if (currencyType == CurrencyType::Hard) AnalyticsManager::SendAnalyticsHardCurrencyConfirmationShown(productType);
    OnShowPopup();
    // Comes last, because activation leads to `OnEnable`, whose `OnShown` listeners should find
    // texts and icons filled in.
    Object().SetActive(true);
}

void PaymentConfirmationPopup::UpdateValues(int cost, const std::string& confirmText) {
    // The stored cost moves with the text, so the player pays the number last shown: after an
    // update from 40 to 35, accepting charges 35.
    _purchase.Cost = cost;
    _costText->Text = fmt::format("-{}", cost);
    _confirmText->Text = confirmText;
}

void PaymentConfirmationPopup::Confirm() {
    // Returning here leaves the popup open and the purchase in place, so the player can accept
    // again once connected.
    if (!PlayFabManager::HasServerConnection())
        return PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::NoServerConnection);

    // Taken out before anything else runs: a callback that calls `Show` fills a fresh `_purchase`,
    // and a repeated `Confirm` finds the currency `None` and pays nothing.
    const Purchase purchase = std::exchange(_purchase, {});
    ClosePopup();
    if (purchase.Currency == CurrencyType::Soft) PayGold(purchase);
    if (purchase.Currency == CurrencyType::Hard) PayGems(purchase);
    OnHidePopup();
}

void PaymentConfirmationPopup::PayGold(const Purchase& purchase) {
    // The balance may have changed since the button was pressed, so the result of taking the gold
    // decides. A refusal skips the analytics event.
    if (!ResourceManager::Instance->TakeResource(ResourceType::Gold, purchase.Cost, ResourceManager::PurchaseSource,
                                                 purchase.ProductType))
        return purchase.Fail();
    AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationConfirmed(purchase.ProductType);
    purchase.Succeed();
}

void PaymentConfirmationPopup::PayGems(const Purchase& purchase) {
    ResourceManager& resources = *ResourceManager::Instance;
    // Checked again for the same reason, and before the wait popup is shown, so that this way out
    // has nothing to close.
    if (PlayerResourceData::Current().HasPendingSpend() || !resources.HasEnoughHardCurrency(purchase.Cost))
        return purchase.Fail();

    const Handle<ScreenBlockingLoadingPopup> wait = PopupManager::Instance->ScreenBlockingLoadingPopup;
    wait->ShowPopup(LocalizationKey::ProcessingPurchase);
    // Both lambdas hold copies, because `purchase` refers to a local of `Confirm` that may be gone
    // when the answer comes.
    const auto succeed = [wait, purchase] {
        wait->ClosePopup();
        purchase.Succeed();
    };
    const auto fail = [wait, purchase] {
        wait->ClosePopup();
        purchase.Fail();
    };
    resources.SubtractHardCurrency(purchase.Cost, ResourceManager::PurchaseSource, purchase.ProductType,
                                   purchase.InventoryItemId, succeed, fail);
    // Records that the player accepted, without waiting for the outcome of the payment.
    AnalyticsManager::SendAnalyticsHardCurrencyConfirmationConfirmed(purchase.ProductType);
}

void PaymentConfirmationPopup::Cancel() {
    if (PlayerData::Current().InFirstTutorial()) return;
    const Purchase purchase = std::exchange(_purchase, {});
    ClosePopup();
    purchase.Fail(CurrencyPurchaseFailReason::UserCancelled);
    if (purchase.Currency == CurrencyType::Soft)
        AnalyticsManager::SendAnalyticsSoftCurrencyConfirmationDeclined(purchase.ProductType);
    if (purchase.Currency == CurrencyType::Hard)
        AnalyticsManager::SendAnalyticsHardCurrencyConfirmationDeclined(purchase.ProductType);
}

} // namespace tarnhold
