/*
 * Looks up the store page's address at each click and hands it to the device to open; with no
 * address, a click does nothing.
 */
#include "game/online/prompts/StoreReviewButton.h"

#include "engine/Widgets.h"
#include "game/framework/ui/OpenURLButton.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(StoreReviewButton) {
    // `OnCreate` relies on this button being there.
    schema.Needs<Button>();
}

void StoreReviewButton::OnCreate() {
    Object().Require<Button>().OnClick.Subscribe(this, [this] { GoToStore(); });
}

void StoreReviewButton::GoToStore() const {
    const std::string address = RemoteAddresses::Of(RemoteURLType::StorePage);
    if (!address.empty()) platform::Platform::Get().Device.OpenUrl(address);
}

} // namespace tarnhold
