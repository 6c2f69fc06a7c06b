/*
 * Subscribes a static handler to the click of the button on the same object, which opens the code
 * popup through PopupManager.
 */
#include "game/online/coupons/RedeemCodeButton.h"

#include "engine/Widgets.h"
#include "game/framework/popups/PopupManager.h"
#include "game/online/coupons/RedeemCodePopup.h"

namespace tarnhold {

DESCRIBE(RedeemCodeButton) {
    schema.Needs<Button>();
}

void RedeemCodeButton::OnCreate() {
    Object().Require<Button>().OnClick.Subscribe(this, &Popup);
}

void RedeemCodeButton::Popup() {
    PopupManager::Instance->RedeemCodePopup->ShowPopup(true);
}

} // namespace tarnhold
