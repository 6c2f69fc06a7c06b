/*
 * Runs the platform sign-in and keeps its result: the flags and the code in members, the declined
 * and once-succeeded marks in the save store. Initialize stores the callbacks, then either starts
 * a sign-in or reports failure straight away. Both ways end in OnAuthenticated, which updates the
 * state before it calls back. A later code comes through RequestNewAuthenticationId, which
 * replaces the member before its own callback runs.
 */
#include "game/online/login/SocialManager.h"

#include "engine/Scene.h"
#include "game/framework/save/SaveLoadManager.h"
#include "platform/Platform.h"

namespace tarnhold {
namespace {

constexpr const char* DeclinedKey = "SocialManager_is_declined";
constexpr const char* AuthenticatedKey = "SocialManager_was_authenticated";

platform::SocialSignIn& Social() {
    return platform::Platform::Get().Social;
}

} // namespace

DESCRIBE(SocialManager) {}

void SocialManager::Initialize(CodeCallback onSuccess, std::function<void()> onFail) {
    _onAutheticationSuccess = std::move(onSuccess);
    _onAutheticationFail = std::move(onFail);
    if (!_platformIsInitialized) {
        Log::Info("Initializing social platform library");
        AndroidInitialize();
        _platformIsInitialized = true;
    }

    Log::Info("Starting social authentication");
    // An earlier failure blocks a new attempt only while no sign-in has succeeded on this
    // installation. This path answers before Initialize returns, so onFail must be ready to run
    // inside the call.
    if (IsDeclined() && !WasAuthenticated()) return OnAuthenticated(false, "Social login was declined before");
    Social().SignIn(WhileAlive(this, std::bind_front(&SocialManager::OnAuthenticated, this)));
}

void SocialManager::OnAuthenticated(bool success, const std::string& message) {
    HasBeenInitialized = true;
    IsAuthenticated = success;
    // Any failure counts as declined, not just a refusal by the player; a later success clears the
    // mark again.
    SetIsDeclined(!success);
    if (success) {
        SetWasAuthenticated(true);
        AuthenticationId = GetAuthenticationId();
        Log::Info("Successfully authenticated social user with name {}", Social().UserName());
        if (_onAutheticationSuccess) _onAutheticationSuccess(AuthenticationId);
    } else {
        Log::Info("Couldn't authenticate social user: {}", message);
        if (_onAutheticationFail) _onAutheticationFail();
    }
}

void SocialManager::AndroidInitialize() {
    // The signet needs no client configuration: it is read from the user folder when it is first used.
}

std::string SocialManager::GetAuthenticationId() const {
    return Social().GetServerAuthCode();
}

void SocialManager::RequestNewAuthenticationId(CodeCallback callback) {
    Social().GetAnotherServerAuthCode(WhileAlive(this, [this, callback](const std::string& code) {
        AuthenticationId = code;
        if (callback) callback(code);
    }));
}

bool SocialManager::IsDeclined() const {
    return SaveLoadManager::Instance->GetValue(DeclinedKey, false);
}

void SocialManager::SetIsDeclined(bool declined) {
    SaveLoadManager::Instance->SetValue(DeclinedKey, declined);
}

bool SocialManager::WasAuthenticated() const {
    return SaveLoadManager::Instance->GetValue(AuthenticatedKey, false);
}

void SocialManager::SetWasAuthenticated(bool authenticated) {
    SaveLoadManager::Instance->SetValue(AuthenticatedKey, authenticated);
}

} // namespace tarnhold
