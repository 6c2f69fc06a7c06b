/*
 * Connects the platform's advertisements and purchases to the game's own screens by setting their
 * callbacks once, at creation. Until then `AdNetwork::Show` finds no screen and signals
 * `ShowFailed`.
 */
#include "game/online/screens/PlatformScreens.h"

#include "engine/Scene.h"
#include "game/online/screens/HouseAdScreen.h"
#include "game/online/screens/SandboxPurchaseDialog.h"
#include "game/online/screens/SignetPopup.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(PlatformScreens) {
    FIELDS(_houseAd, _purchaseDialog, _signet);
    OPERATIONS(OpenSignet);
}

void PlatformScreens::OnCreate() {
    if (!InitializeSingleton()) return;
    platform::Platform& platform = platform::Platform::Get();
    // The callbacks capture copies of the handles rather than `this`, so they do not reach back
    // into this object.
    platform.Ads.OpenScreen = [screen = _houseAd](platform::AdKind kind) { screen->Open(kind); };
    platform.Purchases.OpenDialog = [dialog = _purchaseDialog](const std::string& title, const std::string& price) {
        dialog->Open(title, price);
    };
}

void PlatformScreens::OpenSignet() {
    _signet->Open();
}

} // namespace tarnhold
