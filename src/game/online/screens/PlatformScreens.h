#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class HouseAdScreen;
class SandboxPurchaseDialog;
class SignetPopup;

/// Holds the screens that a phone's vendors would bring along, and lends them to the platform.
class PlatformScreens final : public ImmortalSingletonBase<PlatformScreens> {
public:
    static void Describe(Schema<PlatformScreens>& schema);

    void OpenSignet();

private:
    void OnCreate() override;

    Handle<HouseAdScreen> _houseAd;
    Handle<SandboxPurchaseDialog> _purchaseDialog;
    Handle<SignetPopup> _signet;
};

} // namespace tarnhold
