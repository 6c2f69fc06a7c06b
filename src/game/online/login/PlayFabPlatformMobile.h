#pragma once

#include "game/framework/text/LocalizationKey.h"
#include "game/online/login/PlayFabPlatform.h"

namespace tarnhold {

/// Logs in by the device, and links the social account when one is signed in. If another account has that already,
/// the player chooses between the two.
class PlayFabPlatformMobile : public PlayFabPlatform {
public:
    void Login(LoginCallback callback) final { DeviceLoginWithSocialLink(std::move(callback), false); }
    /// Logs in by the device, then links the social account when that is due.
    void DeviceLoginWithSocialLink(LoginCallback callback, bool forceLink);
    void LinkSocial(LinkCallback callback, bool forceLink) final;

    static bool IsAlreadyLinked(PlayFabErrorCode code);

protected:
    /// The backend's operations for one kind of credential, and the member that carries it.
    struct CredentialCalls {
        const char* Login;
        const char* Link;
        const char* Field;
    };

    struct Dialect {
        CredentialCalls Device;
        CredentialCalls Social;
        LocalizationKey SocialPlatformName;
        /// Logs every step, and the names of errors.
        bool Verbose;
    };

    explicit PlayFabPlatformMobile(const Dialect& dialect) : _dialect(dialect) {}

    /// Whether the account is linked to any account of this social platform.
    virtual bool UsesSocialPlatform(const LoginResult& result) const = 0;
    virtual void OnNoLinkNeeded(const LoginResult&) const {}
    /// Runs `action` once `SocialManager::AuthenticationId` can be used again.
    virtual void WithUsableIdentity(std::function<void()> action) { action(); }

private:
    void OnDeviceLogin(const LoginResult& result, const LoginCallback& callback, bool forceLink);
    /// `linked` is what the server told of the account that holds the sign-in, if it did.
    void ResolveAccountConflict(const LoginCallback& callback, const LoginResult& validLoginResponse,
                                const std::optional<ClaimingAccount>& linked);
    void SwitchToExistingAccount(const LoginCallback& callback);
    void SocialLoginWithDeviceLink(const LoginCallback& callback, bool forceLink);
    void LinkDevice(const LinkCallback& callback, bool force);
    void LogStep(const char* step) const;

    Dialect _dialect;
};

} // namespace tarnhold
