/*
 * Supplies the Android names for the shared mobile login flow, and renews the social identity
 * before that flow uses it again.
 */
#include "game/online/login/PlayFabPlatformAndroid.h"

#include "game/online/login/SocialManager.h"

namespace tarnhold {

PlayFabPlatformAndroid::PlayFabPlatformAndroid()
    : PlayFabPlatformMobile({.Device = {"LoginWithAndroidDeviceID", "LinkAndroidDeviceID", "AndroidDeviceId"},
                             .Social = {"LoginWithGoogleAccount", "LinkGoogleAccount", "ServerAuthCode"},
                             .SocialPlatformName = LocalizationKey::GooglePlayGames,
                             .Verbose = true}) {}

bool PlayFabPlatformAndroid::UsesGooglePlatform(const LoginResult& result) {
    return !result.InfoResultPayload.AccountInfo.GoogleInfo.GoogleId.empty();
}

void PlayFabPlatformAndroid::WithUsableIdentity(std::function<void()> action) {
    // The new id is not passed on, because the shared flow reads AuthenticationId from
    // SocialManager when it builds its request.
    SocialManager::Instance->RequestNewAuthenticationId(WhileAlive(this, [action](const std::string&) { action(); }));
}

} // namespace tarnhold
