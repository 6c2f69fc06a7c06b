/*
 * Sends the typed code to CouponManager and turns the answer into another popup: granted rewards
 * close this one and open the rewards popup, while an error becomes a localized message. The
 * confirm button follows the text and can be pressed only while something is typed.
 */
#include "game/online/coupons/RedeemCodePopup.h"

#include "engine/Widgets.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/online/coupons/CouponManager.h"

namespace tarnhold {
namespace {

// An error name other than these two becomes None, which Failure reports as an unknown error.
RedeemResult ResultOf(const PlayFabError& error) {
    if (error.CodeName() == "CouponCodeNotFound") return RedeemResult::Invalid;
    return error.CodeName() == "CouponAlreadyRedeemed" ? RedeemResult::Duplicate : RedeemResult::None;
}

} // namespace

DESCRIBE(RedeemCodePopup) {
    FIELDS(_inputField, _confirmButton);
    OPERATIONS(ShowPopup, CheckCode, ValueEntered, Validate);
}

void RedeemCodePopup::ShowPopup(bool show) {
    Object().SetActive(show);
    if (!show) return;
    // OnDisable empties the field without setting the button itself, so the button is brought in
    // line with the current text here.
    ValueEntered(_inputField->Text());
    _inputField->BeginEditing();
}

void RedeemCodePopup::OnDisable() {
    if (_inputField) _inputField->SetText("");
}

void RedeemCodePopup::ValueEntered(const std::string& text) {
    _confirmButton->Interactable = !text.empty();
}

void RedeemCodePopup::CheckCode() {
    // The callbacks bind a raw `this` and run when the backend answers, so they are wrapped to
    // depend on the popup still being alive.
    CouponManager::Instance->UseRedeemCoupon(_inputField->Text(),
                                             WhileAlive(this, std::bind_front(&RedeemCodePopup::Success, this)),
                                             WhileAlive(this, std::bind_front(&RedeemCodePopup::Failure, this)));
}

void RedeemCodePopup::Success(const std::deque<GenericRewardItem>& rewards) {
    ShowPopup(false);
    GenericRewardsPopup& popup = *PopupManager::Instance->GenericRewardsPopup;
    popup.SetRewards(rewards);
    popup.LoadReward();
}

void RedeemCodePopup::Failure(const PlayFabError& error) {
    ErrorMessagePopup& message = *PopupManager::Instance->ErrorMessagePopup;
    switch (const RedeemResult result = ResultOf(error)) {
    // This popup stays open behind the message, with the text still in its field to be corrected;
    // a duplicate closes it.
    case RedeemResult::Invalid: message.ShowPopup(LocalizationKey::RedeemCodeValidationInvalid); break;
    case RedeemResult::Duplicate:
        message.ShowPopup(LocalizationKey::RedeemCodeValidationDuplicate);
        ShowPopup(false);
        break;
    default:
        message.ShowPopup(LocalizationKey::RedeemCodeUnknownError);
        Log::Warning("Unhandled coupon redeem result {}", result);
    }
    Log::Error("Coupon error: {}", error.CodeName());
}

} // namespace tarnhold
