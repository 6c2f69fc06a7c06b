/*
 * Gives the shared mobile login its iOS operation names and its test for a linked Game Center
 * identity; the login flow itself runs in the base class.
 */
#include "game/online/login/PlayFabPlatformiOS.h"

#include "game/online/LogText.h"
#include "game/online/login/SocialManager.h"

namespace tarnhold {

PlayFabPlatformiOS::PlayFabPlatformiOS()
    : PlayFabPlatformMobile({.Device = {"LoginWithIOSDeviceID", "LinkIOSDeviceID", "DeviceId"},
                             .Social = {"LoginWithCustomID", "LinkCustomID", "CustomId"},
                             .SocialPlatformName = LocalizationKey::GameCenter,
                             .Verbose = false}) {}

bool PlayFabPlatformiOS::UsesGameCenterPlatform(const LoginResult& result) {
    // Only presence counts: the id is not compared with the one signed in on this device.
    return !result.InfoResultPayload.AccountInfo.CustomIdInfo.CustomId.empty();
}

void PlayFabPlatformiOS::OnNoLinkNeeded(const LoginResult& result) const {
    Log::Info("Social platform: {}, Has been linked to game center: {}",
              FlagText(SocialManager::Instance->IsAuthenticated), FlagText(UsesSocialPlatform(result)));
}

} // namespace tarnhold
