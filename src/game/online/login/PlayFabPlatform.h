#pragma once

#include "core/Handle.h"
#include "game/online/backend/PlayFabResponse.h"

namespace tarnhold {

/// A way of logging in to the backend.
class PlayFabPlatform : public Tracked {
public:
    using LoginCallback = PlayFabCallback<LoginResult>;
    using LinkCallback = PlayFabCallback<PlayFabResultCommon>;

    /// Makes the account when there is none. Answers once, but may wait for a choice by the player first.
    virtual void Login(LoginCallback callback) = 0;

    /// Links the signed-in social account to the logged-in one; with `forceLink` even if another account has it.
    /// A strategy without social accounts never answers.
    virtual void LinkSocial(LinkCallback /*callback*/, bool /*forceLink*/) {}

protected:
    /// Logs in with one credential, and asks for all that start-up needs.
    void LoginWith(const char* operation, const char* field, const std::string& credential, LoginCallback callback);
};

} // namespace tarnhold
