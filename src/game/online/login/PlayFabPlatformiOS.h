#pragma once

#include "game/online/login/PlayFabPlatformMobile.h"

namespace tarnhold {

/// The strategy of iOS, where the social identity is a lasting id that serves as a custom id.
class PlayFabPlatformiOS final : public PlayFabPlatformMobile {
public:
    PlayFabPlatformiOS();

    /// The account carries the social identity as its custom id.
    static bool UsesGameCenterPlatform(const LoginResult& result);

private:
    bool UsesSocialPlatform(const LoginResult& result) const override { return UsesGameCenterPlatform(result); }
    void OnNoLinkNeeded(const LoginResult& result) const override;
};

} // namespace tarnhold
