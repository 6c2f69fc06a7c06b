#pragma once

#include "game/online/login/PlayFabPlatformMobile.h"

namespace tarnhold {

/// The strategy of iOS, where the social identity is a lasting id that serves as a custom id.
class PlayFabPlatformiOS final : public PlayFabPlatformMobile {
public:
    PlayFabPlatformiOS();

private:
    bool UsesSocialPlatform(const LoginResult& result) const override;
    void OnNoLinkNeeded(const LoginResult& result) const override;
};

} // namespace tarnhold
