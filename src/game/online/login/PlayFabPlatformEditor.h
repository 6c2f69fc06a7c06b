#pragma once

#include "game/online/login/PlayFabPlatform.h"
#include "platform/Platform.h"

namespace tarnhold {

/// Logs in with the device id as a custom id, and knows no social accounts.
class PlayFabPlatformEditor final : public PlayFabPlatform {
public:
    void Login(LoginCallback callback) override {
        LoginWith("LoginWithCustomID", "CustomId", platform::Platform::Get().Device.Id(), std::move(callback));
    }
};

} // namespace tarnhold
