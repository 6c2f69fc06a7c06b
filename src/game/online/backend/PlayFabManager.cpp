/*
 * Logs the player in, caches what the answer brings, and then fetches balances, segments, tags,
 * inventory and catalogue. An operation here first checks the login and, if there is none, fails
 * its callback at once. Successful answers update the caches before events and callbacks run, so
 * listeners see the new state. An expired login starts a new one through FailAndRenewLogin, but
 * the refused request is not sent again by that handler. Player events take a separate path: they
 * are queued at once and sent from OnUpdate while there is a connection.
 */
#include "game/online/backend/PlayFabManager.h"
#include "game/online/LogText.h"

#include "engine/Scene.h"
#include "game/framework/player/PlayerData.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/analytics/DeveloperAnalytics.h"
#include "game/online/backend/CallBackend.h"
#include "game/online/backend/PlayFabConfiguration.h"
#include "game/online/login/PlayFabPlatformAndroid.h"
#include "game/online/login/SocialManager.h"
#include "game/online/matchmaking/CloudScriptCall.h"

namespace tarnhold {

// The account, player events and the relay. See also PlayFabManagerData.cpp and PlayFabManagerEconomy.cpp.

namespace {

constexpr size_t NameDigits = 4;

/// The backend puts a namespace before every tag.
std::string ShortTag(const std::string& tag) {
    // "title.X.Alpha" gives "Alpha". Without a dot, rfind returns npos, and npos + 1 wraps to 0,
    // so the whole tag is kept.
    return tag.substr(tag.rfind('.') + 1);
}

} // namespace

DESCRIBE(PlayFabManager) {}

PlayFabManager::PlayFabManager() = default;

// Defined here because the header only forward-declares PlayFabPlatform, and destroying the
// unique_ptr needs the complete type.
PlayFabManager::~PlayFabManager() = default;

void PlayFabManager::Initialize() {
    const PlayFabConfiguration& configuration = PlayFabConfiguration::Reference();
    // The title must be set before the login below, which is made against it. Without an
    // environment the present title stays.
    if (const PlayFabEnvironment* environment = configuration.GetEnvironment(configuration.Environment))
        platform::Platform::Get().Backend.TitleId = environment->TitleId;
    _connectRetries = configuration.ConnectRetries;

    // Several requests may report the same expired login; one new login serves them all.
    if (!configuration.LoginOnAwake || std::exchange(_isLoggingIn, true)) return;
    // This attempt replaces a waiting retry, which would otherwise log in once more after a
    // success.
    _loginRetry.Stop();
    Platform().Login([this](const PlayFabResponse<LoginResult>& response) { OnLoginAttempted(response); });
}

void PlayFabManager::OnLoginAttempted(const PlayFabResponse<LoginResult>& response) {
    // Cleared before anything else, for failures too: while it is set, Initialize returns without
    // logging in, so no retry or renewal could ever start.
    _isLoggingIn = false;
    if (response.Success) {
        // Must precede the rest of the branch: UserName reads the cached display name, and
        // FetchPlayerTags sends the cached id.
        CacheLogin(response.Data);
        Log::Info("Logged in as {} + {} + {}", _playFabId, UserName(), UserDigits());
        if (UserName().empty()) {
            // A first start has no saved name yet: the start sequence names the player a moment later, and the
            // backend refuses an empty one.
            if (const std::string saved = PlayerData::Current().PlayerName.value_or(""); !saved.empty())
                SetPlayerName(saved);
        } else {
            PlayerData::Current().PlayerName = UserName();
        }

        FetchVirtualCurrencyBalance();
        FetchSegments();
        FetchPlayerTags();
        FetchInventory();
        FetchCatalog();
        _isInitialized = true;
    } else {
        Log::Info("Trying to reconnect");
        --_connectRetries;
        RetryLater(_loginRetry, [this] { Initialize(); });
    }
    // Raised after the caches and _isInitialized are set. It also follows failed attempts, so
    // listeners must look at response.Success.
    OnLogin(response);
    OnPlayerDataChanged();
}

void PlayFabManager::CacheLogin(const LoginResult& login) {
    // Compared before _playFabId is overwritten below; after that the two would always match.
    if (login.PlayFabId != _playFabId) {
        // Another account's cloud save must not pass for this one's.
        _userData.clear();
        // The current version is the higher of the downloaded and the last uploaded one, so a 9
        // left from the former account would hide a 4 of this one.
        _lastSuccessfulLocalToCloudVersion = 0;
    }
    const platform::CombinedInfo& info = login.InfoResultPayload;
    _playFabId = login.PlayFabId;
    _clientTreatmentAssignment = login.TreatmentAssignment;
    _userVirtualCurrency = info.UserVirtualCurrency;
    BehaviourData::Current().FirstLoginTimestamp = info.AccountInfo.Created.ToLocal();

    if (info.PlayerProfile) {
        _userNameFull = info.PlayerProfile->DisplayName;
        // A profile without tags leaves the cached ones in place until FetchPlayerTags replaces
        // them.
        if (!info.PlayerProfile->Tags.empty()) _userTags.clear();
        for (const platform::TagModel& tag : info.PlayerProfile->Tags) _userTags.push_back(ShortTag(tag.TagValue));
    }
    _titleData = info.TitleData;
    if (info.UserData) SetUserData(*info.UserData);
}

void PlayFabManager::RetryLater(RoutineHandle& pending, std::function<void()> retry) {
    // The login and the tags have handles of their own, so a waiting retry of one does not
    // suppress that of the other.
    if (!pending.IsRunning()) pending = Delay(PlayFabConfiguration::Reference().ConnectInterval, std::move(retry));
}

bool PlayFabManager::IsLoggedIn() const {
    return platform::Platform::Get().Backend.IsLoggedIn();
}

bool PlayFabManager::HasServerConnection() {
    // Instance comes first, so that the call is safe to make before the manager exists.
    return Instance && Instance->IsLoggedIn() && platform::Platform::Get().IsReachable();
}

PlayFabError PlayFabManager::NotLoggedInError(const char* methodName) {
    return {.Code = PlayFabErrorCode::ConnectionError,
            .ApiEndpoint = methodName,
            .ErrorMessage = "Unable to connect as the player is not logged in",
            .HttpStatus = "Not logged in"};
}

PlayFabPlatform& PlayFabManager::Platform() {
    // Created on first use, so a strategy set before then is used and the Android one is never
    // built.
    if (!_platform) _platform = std::make_unique<PlayFabPlatformAndroid>();
    return *_platform;
}

void PlayFabManager::SetPlatform(std::unique_ptr<PlayFabPlatform> strategy) {
    _platform = std::move(strategy);
}

std::string PlayFabManager::UserName() const {
    // "Rowan0421" splits into "Rowan" and "0421". A display name of four characters or fewer
    // leaves an empty user name.
    return _userNameFull.substr(0, _userNameFull.size() - UserDigits().size());
}

std::string PlayFabManager::UserDigits() const {
    // The minimum keeps the unsigned subtraction from wrapping: for "Bob" it takes 3, and the
    // whole name counts as digits.
    return _userNameFull.substr(_userNameFull.size() - std::min(NameDigits, _userNameFull.size()));
}

std::string PlayFabManager::PlayerName() const {
    // "Rowan" without digits would split into "R" and "owan"; the letters in the second part
    // reveal that, and the saved name is used.
    const bool isWellFormed = !UserName().empty() && UserDigits().find_first_not_of("0123456789") == std::string::npos;
    return isWellFormed ? UserName() : PlayerData::Current().PlayerName.value_or("");
}

void PlayFabManager::SetPlayerName(const std::string& playerName,
                                   PlayFabCallback<UpdateUserTitleDisplayNameResult> callback) {
    if (HandleNotLoggedIn("SetPlayerName", callback)) return;
    const auto onRenamed = [this, callback](const UpdateUserTitleDisplayNameResult& result) {
        // The answer's name is stored, not the requested one, because the backend adds the digits.
        // The save gets the name without them.
        _userNameFull = result.DisplayName;
        PlayerData::Current().PlayerName = UserName();
        OnPlayerDataChanged();
        SuccessResponse(result, callback);
    };
    CallBackend<UpdateUserTitleDisplayNameResult>(this, "UpdateUserTitleDisplayName",
                                                  Value::Map({{"DisplayName", playerName}}), onRenamed,
                                                  FailAndRenewLogin(callback));
}

bool PlayFabManager::HasTag(std::string_view tag) const {
    return std::ranges::count(_userTags, tag) > 0;
}

void PlayFabManager::FetchPlayerTags(const std::string& playFabId, PlayFabCallback<GetPlayerTagsResult> callback) {
    if (HandleNotLoggedIn("FetchPlayerTags", callback)) return;
    const auto onTags = [this, callback](const GetPlayerTagsResult& result) {
        _userTags.clear();
        std::ranges::transform(result.Tags, std::back_inserter(_userTags), ShortTag);
        if (PlayerData::Current().IsDeveloper()) Log::Info("Current user is a developer user");
        // Must follow the refill of _userTags, which IsAlphaTester searches.
        OnAlphaTester(IsAlphaTester());
        _tagsRetrieved = true;
        OnPlayerDataChanged();
        SuccessResponse(result, callback);
    };
    const auto onError = [this, callback](const PlayFabError& error) {
        FailAndRenewLogin(callback)(error);
        // The retry passes no callback, since the line above has already answered it, and asks for
        // the player's own tags.
        RetryLater(_tagsRetry, [this] { FetchPlayerTags(); });
    };
    CallBackend<GetPlayerTagsResult>(this, "GetPlayerTags",
                                     Value::Map({{"PlayFabId", playFabId.empty() ? _playFabId : playFabId}}), onTags,
                                     onError);
}

void PlayFabManager::FetchSegments() {
    if (HandleNotLoggedIn("FetchSegments")) return;
    const auto onSegments = [this](const platform::GetPlayerSegmentsResult& result) {
        _segments = result.Segments;
        OnSegments(_segments);
    };
    const auto onError = [this](const PlayFabError& error) {
        Log::Write(FetchFailureLevel(error), "Couldn't get player segments due to an error: " + error.ErrorMessage);
        // Raised on failure too, with the segments last known, so listeners waiting for an answer
        // can go on. No retry follows.
        OnSegments(_segments);
    };
    CallBackend<platform::GetPlayerSegmentsResult>(this, "GetPlayerSegments", Value::Map(), onSegments, onError);
}

void PlayFabManager::TryLinkSocialAccountToCurrentUser(PlayFabCallback<PlayFabResultCommon> callback) {
    constexpr const char* Operation = "TryLinkSocialAccountToCurrentUser";
    if (HandleNotLoggedIn(Operation, callback)) return;
    if (!SocialManager::Instance->IsAuthenticated)
        return FailResponse({PlayFabErrorCode::ConnectionError, Operation, "Unable to link unauthenticated account", 0,
                             "Not authenticated"},
                            callback);

    using Response = PlayFabResponse<PlayFabResultCommon>;
    const auto onSecondAttempt = [this, callback](const Response& response) {
        response.Success ? SuccessResponse(response.Data, callback) : FailAndRenewLogin(callback)(*response.Error);
    };
    // The code may have been spent already, so a failure earns one more attempt with a fresh one.
    const auto onFirstAttempt = [=, this](const Response& response) {
        if (response.Success) return SuccessResponse(response.Data, callback);
        // The first error is not passed on; the callback hears only how the second attempt ends.
        SocialManager::Instance->RequestNewAuthenticationId(
            WhileAlive(this, [=, this](const std::string&) { Platform().LinkSocial(onSecondAttempt, false); }));
    };
    Platform().LinkSocial(onFirstAttempt, false);
}

void PlayFabManager::OnUpdate() {
    if (!HasServerConnection()) return;
    // SendAnalyticsEvent queues without asking ShouldSendAnalytics, so the events of a developer
    // who has sending switched off are dropped here, before SendNext.
    if (!ShouldSendAnalytics()) BehaviourData::Current().UnsentEvents.clear();
    _playerEvents.SendNext();
}

void PlayFabManager::SendAnalyticsEvent(const std::string& name, Value parameters) {
    Log::Info("Analytics event {} {}", name, WriteJson(parameters));
    // Replaces a "Platform" entry given by the caller. The log line above is written earlier and
    // lacks it.
    parameters["Platform"] = GetPlatformName();
    _playerEvents.Add(name, std::move(parameters));
}

void PlayFabManager::SendUniqueAnalyticsEvent(const std::string& name, Value parameters) {
    std::vector<std::string>& sent = BehaviourData::Current().SentUniqueEvents;
    if (PlayerData::Current().IsDeveloper() || std::ranges::count(sent, name) > 0) return;
    // Recorded when queued, not when delivered. A developer's attempt returns earlier and leaves
    // no record, so the event can still be sent once that status is gone.
    sent.push_back(name);
    SendAnalyticsEvent(name, std::move(parameters));
}

bool PlayFabManager::ShouldSendAnalytics() const {
    return !PlayerData::Current().IsDeveloper() || DeveloperAnalytics::Send();
}

void PlayFabManager::ExecuteCloudScript(const CloudScriptCall& call,
                                        PlayFabCallback<ExecuteCloudScriptResult> callback) {
    if (HandleNotLoggedIn("ExecuteCloudScript", callback)) return;
    CallBackend<ExecuteCloudScriptResult>(this, "ExecuteCloudScript", call.ToCloudScriptRequest(), SucceedTo(callback),
                                          FailAndRenewLogin(callback));
}

} // namespace tarnhold
