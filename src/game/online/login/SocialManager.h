#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

/// Signs the player in to the social platform, and holds the code that proves it to the backend.
class SocialManager final : public ImmortalSingletonBase<SocialManager> {
public:
    static void Describe(Schema<SocialManager>& schema);

    using CodeCallback = std::function<void(const std::string&)>;

    /// Signs in, unless that has been declined and has never succeeded. Either way `HasBeenInitialized` turns true.
    void Initialize(CodeCallback onSuccess = {}, std::function<void()> onFail = {});

    /// The one-time set-up of the sign-in service.
    void AndroidInitialize();
    /// The code of the current sign-in.
    std::string GetAuthenticationId() const;
    /// A code serves once. This replaces `AuthenticationId` by a fresh one, in a later frame.
    void RequestNewAuthenticationId(CodeCallback callback = {});

    /// The last sign-in failed or was refused. Like the next, it is kept in the key-value store.
    bool IsDeclined() const;
    void SetIsDeclined(bool declined);
    /// A sign-in has succeeded on this installation.
    bool WasAuthenticated() const;
    void SetWasAuthenticated(bool authenticated);

    /// A credential: never write it to the log.
    std::string AuthenticationId;
    bool HasBeenInitialized = false;
    bool IsAuthenticated = false;

private:
    void OnAuthenticated(bool success, const std::string& message);

    CodeCallback _onAutheticationSuccess;
    std::function<void()> _onAutheticationFail;
    bool _platformIsInitialized = false;
};

} // namespace tarnhold
