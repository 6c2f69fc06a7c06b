/*
 * Logs in by device or by social account, then tries to link the other identity to the account. A
 * device login that needs a link goes on to LinkSocial; if another account already claims that
 * identity, the player chooses which account to keep. Choosing the existing one leads to a social
 * login that moves this device over to it. Link failures are logged, but they do not turn a
 * successful login into a failed one. The operation and field names come from the dialect that the
 * derived strategy supplies.
 */
#include "game/online/login/PlayFabPlatformMobile.h"

#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/CallBackend.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/login/SocialLoginOptionPopup.h"
#include "game/online/login/SocialManager.h"

namespace tarnhold {
namespace {

using LoginResponse = PlayFabResponse<LoginResult>;
using LinkResponse = PlayFabResponse<PlayFabResultCommon>;

const std::string& DeviceId() {
    return platform::Platform::Get().Device.Id();
}

// Linking joins two identities, so both the social sign-in and the backend login must already
// stand.
bool CanLink() {
    return SocialManager::Instance->IsAuthenticated && PlayFabManager::Instance->IsLoggedIn();
}

} // namespace

// These codes send a failed link to the player's choice in OnDeviceLogin. Any other link error
// there just keeps the device account.
bool PlayFabPlatformMobile::IsAlreadyLinked(PlayFabErrorCode code) {
    using enum PlayFabErrorCode;
    return code == LinkedAccountAlreadyClaimed || code == LinkedDeviceAlreadyClaimed || code == DeviceAlreadyLinked ||
           code == LinkedIdentifierAlreadyClaimed;
}

void PlayFabPlatformMobile::DeviceLoginWithSocialLink(LoginCallback callback, bool forceLink) {
    LogStep("Using device login");
    LoginWith(_dialect.Device.Login, _dialect.Device.Field, DeviceId(),
              [this, callback, forceLink](const LoginResponse& login) {
                  LogStep(login.Success ? "Device login success" : "Device login fail");
                  if (login.Success)
                      OnDeviceLogin(login.Data, callback, forceLink);
                  else if (callback)
                      callback(login);
              });
}

// Finishes a successful device login. The link is skipped when there is no social sign-in or the
// account already has a social link; otherwise the callback waits for the link and, on a conflict,
// for the player.
void PlayFabPlatformMobile::OnDeviceLogin(const LoginResult& result, const LoginCallback& callback, bool forceLink) {
    if (!SocialManager::Instance->IsAuthenticated || UsesSocialPlatform(result)) {
        OnNoLinkNeeded(result);
        return SuccessResponse(result, callback);
    }
    // The login result is captured by value, because the link answers later and the original login
    // is what the caller must receive.
    const auto onLink = [this, result, callback](const LinkResponse& link) {
        if (link.Error && IsAlreadyLinked(link.Error->Code))
            ResolveAccountConflict(callback, result, link.Error->ClaimedBy);
        else
            SuccessResponse(result, callback);
    };
    LinkSocial(onLink, forceLink);
}

void PlayFabPlatformMobile::ResolveAccountConflict(const LoginCallback& callback, const LoginResult& validLoginResponse,
                                                   const std::optional<ClaimingAccount>& linked) {
    LogStep("Attempting to resolve account conflict");
    // The default argument lets this serve both as a link callback and as a plain call. It ignores
    // the link's outcome, so the device login is reported as a success either way.
    const auto stayOnDeviceAccount = [=](const LinkResponse& = {}) { SuccessResponse(validLoginResponse, callback); };
    const auto onChoice = [=, this](SocialLoginConfirmationOption option) {
        switch (option) {
        case SocialLoginConfirmationOption::UseLocal:
            // Forcing the link takes the social account over from the account that holds it now.
            // The identity is renewed first because the refused link has already used the earlier
            // one.
            return WithUsableIdentity([=, this] { LinkSocial(stayOnDeviceAccount, true); });
        case SocialLoginConfirmationOption::UseExistingAccount:
            return WithUsableIdentity([=, this] { SwitchToExistingAccount(callback); });
        // The identity is renewed here too, with nothing to run afterwards, so that a later
        // attempt does not meet the used one. The login is answered without waiting for it.
        case SocialLoginConfirmationOption::Decline: WithUsableIdentity([] {}); return stayOnDeviceAccount();
        }
        // Reached only by a value outside the three options, since each case returns.
        throw std::out_of_range("option");
    };
    PopupManager::Instance->SocialLoginOptionPopup->Show(_dialect.SocialPlatformName, linked,
                                                         WhileAlive(this, onChoice));
}

void PlayFabPlatformMobile::SwitchToExistingAccount(const LoginCallback& callback) {
    const auto onLogin = [callback](const LoginResponse& login) {
        // The caller hears of the login before the local save is replaced by the cloud's. After a
        // failed login the local save stays as it is.
        if (callback) callback(login);
        if (login.Success) SaveLoadManager::Instance->OverrideLocalWithCloud();
    };
    // The link is forced because this device has just logged in to its own account and must be
    // moved from there to the existing one.
    SocialLoginWithDeviceLink(onLogin, true);
}

// The callback is called unchecked on a failed login, so it must not be empty;
// SwitchToExistingAccount meets this by wrapping its own.
void PlayFabPlatformMobile::SocialLoginWithDeviceLink(const LoginCallback& callback, bool forceLink) {
    Log::Info("Using social login");
    const auto onLogin = [=, this](const LoginResponse& login) {
        Log::Info("Social login {}", login.Success ? "success" : "fail");
        if (!login.Success) return callback(login);
        // The social login stands even if this device cannot be moved to its account.
        const auto onLink = [=](const LinkResponse& link) {
            if (link.Error) Log::Error("Couldn't link device. Error: {}", link.Error->Report());
            callback(login);
        };
        // Comes only after the social login has succeeded, since LinkDevice refuses unless the
        // player is logged in.
        LinkDevice(onLink, forceLink);
    };
    LoginWith(_dialect.Social.Login, _dialect.Social.Field, SocialManager::Instance->AuthenticationId, onLogin);
}

// Each path answers through the callback: a missing precondition is reported as an error without a
// request being sent.
void PlayFabPlatformMobile::LinkSocial(LinkCallback callback, bool forceLink) {
    if (!CanLink())
        return FailResponse({PlayFabErrorCode::Unknown, "LinkSocial",
                             "Unable to link social account as it is not authenticated or the player is not logged in"},
                            callback);

    Log::Info("Attempting to link social account to PlayFab account");
    const auto onLinked = [callback](const PlayFabResultCommon& result) {
        Log::Info("Successfully linked social account");
        SuccessResponse(result, callback);
    };
    const auto onError = [this, callback](const PlayFabError& error) {
        Log::Info("Unsuccessful linking of social account. Error: {}{}", _dialect.Verbose ? error.CodeName() + " " : "",
                  error.Report());
        FailResponse(error, callback);
    };
    // The identity is read at this moment, so a renewal has to finish before LinkSocial is called.
    const Value request =
        Value::Map({{_dialect.Social.Field, SocialManager::Instance->AuthenticationId}, {"ForceLink", forceLink}});
    CallBackend(this, _dialect.Social.Link, request, onLinked, onError);
}

// The counterpart of LinkSocial: it ties this device's id to the logged-in account. With `force`
// set, the request asks for the link even if the device belongs to another account.
void PlayFabPlatformMobile::LinkDevice(const LinkCallback& callback, bool force) {
    if (!CanLink())
        return FailResponse({PlayFabErrorCode::Unknown, "LinkSocial",
                             "Unable to link device as user is not not logged in or authenticated to social account"},
                            callback);

    const auto onLinked = [callback](const PlayFabResultCommon& result) {
        Log::Info("Successfully linked device");
        SuccessResponse(result, callback);
    };
    const auto onError = [this, callback](const PlayFabError& error) {
        Log::Info("Unsuccessfully linked device{}",
                  _dialect.Verbose ? fmt::format(". Error: {} {}", error.CodeName(), error.Report()) : "");
        FailResponse(error, callback);
    };
    CallBackend(this, _dialect.Device.Link, Value::Map({{_dialect.Device.Field, DeviceId()}, {"ForceLink", force}}),
                onLinked, onError);
}

// Steps are logged only for a verbose dialect; the messages written directly through Log appear
// for the others as well.
void PlayFabPlatformMobile::LogStep(const char* step) const {
    if (_dialect.Verbose) Log::Info("{}", step);
}

} // namespace tarnhold
