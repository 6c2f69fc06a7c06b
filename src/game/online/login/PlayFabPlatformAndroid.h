#pragma once

#include "game/online/login/PlayFabPlatformMobile.h"

namespace tarnhold {

/// The strategy of Android and of the desktop. The social account proves itself with codes that serve only once.
class PlayFabPlatformAndroid final : public PlayFabPlatformMobile {
public:
    PlayFabPlatformAndroid();

    /// The account has some Google link; which one is not compared.
    static bool UsesGooglePlatform(const LoginResult& result);

private:
    bool UsesSocialPlatform(const LoginResult& result) const override { return UsesGooglePlatform(result); }
    void WithUsableIdentity(std::function<void()> action) override;
};

} // namespace tarnhold
