#pragma once

#include "core/Event.h"
#include "core/Json.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/save/SaveDictionary.h"
#include "game/online/backend/PlayFabResponse.h"
#include "game/online/backend/PlayerEventQueue.h"

namespace tarnhold {

class PlayFabPlatform;
struct CloudScriptCall;

/// The game's gateway to its backend: the login, and caches of what the backend holds for the player.
class PlayFabManager final : public ImmortalSingletonBase<PlayFabManager> {
public:
    static void Describe(Schema<PlayFabManager>& schema);

    static constexpr const char* CloudSaveKey = "SaveData";
    static constexpr const char* CloudSaveVersionKey = "SaveVersion";

    PlayFabManager();
    ~PlayFabManager() override;

    // The account.

    /// Logs in, and keeps trying until that succeeds.
    void Initialize();
    /// A login has succeeded in this run.
    bool IsInitialized() const { return _isInitialized; }
    bool IsLoggedIn() const;
    /// The manager exists, is logged in, and the network is reachable.
    static bool HasServerConnection();
    /// Each turns true with the first successful fetch after a login, and stays so.
    static bool TagsRetrieved() { return Instance && Instance->_tagsRetrieved; }
    static bool InventoryRetrieved() { return Instance && Instance->_inventoryRetrieved; }
    static bool CatalogRetrieved() { return Instance && Instance->_catalogRetrieved; }

    /// Empty before the first login.
    const std::string& PlayFabId() const { return _playFabId; }
    static std::string GetPlatformName() { return "Android"; }
    /// The login strategy: the Android one, unless another was set.
    PlayFabPlatform& Platform();
    void SetPlatform(std::unique_ptr<PlayFabPlatform> strategy);

    /// The display name, which the backend ends with four digits, and its two parts.
    const std::string& UserNameFull() const { return _userNameFull; }
    std::string UserName() const;
    std::string UserDigits() const;
    /// `UserName` when the display name is well formed; otherwise the saved name.
    std::string PlayerName() const;
    void SetPlayerName(const std::string& playerName, PlayFabCallback<UpdateUserTitleDisplayNameResult> callback = {});

    bool HasTag(std::string_view tag) const;
    bool IsAlphaTester() const { return HasTag("Alpha"); }
    /// An empty id stands for the player's own.
    void FetchPlayerTags(const std::string& playFabId = "", PlayFabCallback<GetPlayerTagsResult> callback = {});
    void FetchSegments();
    const std::vector<platform::Segment>& Segments() const { return _segments; }

    void TryLinkSocialAccountToCurrentUser(PlayFabCallback<PlayFabResultCommon> callback = {});

    // The cloud save and remote values.

    /// The cloud save as last downloaded; none when it is missing or unreadable.
    std::optional<SaveDictionary> GetUserDataOrDefault() const;
    /// The higher of the downloaded version and the last confirmed upload; 0 when no version was downloaded.
    uint64_t GetCurrentCloudSaveVersion() const;
    /// Uploads the sections without the queued analytics events.
    void SaveDataToCloud(SaveDictionary saveData, uint64_t version, PlayFabCallback<bool> callback = {});
    void ClearCloudSave();
    void FetchUserData();
    /// One entry of the downloaded user data; none when it is missing. Throws `DataError` when its JSON is no `T`.
    template <class T>
    std::optional<T> GetUserEntryOrDefault(const std::string& key) const {
        const platform::UserDataRecord* record = _userData.Find(key);
        return record ? std::optional(FromJson<T>(record->Value)) : std::nullopt;
    }
    void GetTitleData(PlayFabCallback<bool> callback = {});

    /// The title data's JSON as a `T`; the default when it is missing or, with a warning, unreadable.
    template <class T>
    T GetTitleDataValueOrDefault(const std::string& key, T defaultValue = {}) const {
        try {
            if (const std::string* text = _titleData.Find(key)) return FromJson<T>(*text);
        } catch (const DataError& error) {
            Log::Warning("Couldn't read title data {}: {}", key, error.what());
        }
        return defaultValue;
    }

    /// The same for one of the player's A/B treatment variables.
    template <class T>
    T GetTreatmentValueOrDefault(const std::string& variableName, T defaultValue = {}) const {
        const std::string* text = FindTreatment(variableName);
        try {
            if (text) return FromJson<T>(*text);
        } catch (const DataError& error) {
            Log::Error("Unable to parse treatment value with name {} to type {}. Content: {} . Original exception "
                       "message: {}",
                       variableName, TypeName(typeid(T)), *text, error.what());
        }
        return defaultValue;
    }

    // Inventory, catalogue and currency. Change gems through `ResourceManager`, which queues the changes.

    /// With `hasBlockingPopup`, the screen-blocking popup is closed however the fetch ends.
    void FetchInventory(bool hasBlockingPopup = false);
    /// Blocks the screen at once, and fetches after `delay` seconds.
    void FetchInventoryDelayed(float delay);
    /// Picks up what the backend has granted. Unlike `FetchInventory`, it plays no part in start-up.
    void AddToInventory();
    bool HasItemInInventory(std::string_view id) const;
    bool HasAtLeastOneItemInInventory(const std::vector<std::string>& ids) const;

    void FetchCatalog();
    const std::vector<CatalogItem>& CatalogItems() const { return _catalogItems; }
    const CatalogItem* GetCatalogItemOrDefault(std::string_view itemId) const;

    void FetchVirtualCurrencyBalance(PlayFabCallback<bool> callback = {});
    /// A change that is sent again under the same `changeId` succeeds without being made again.
    void AddVirtualCurrency(const std::string& id, int amount,
                            PlayFabCallback<ModifyUserVirtualCurrencyResult> callback,
                            const std::string& changeId = "");
    /// `amount` is positive. The backend grants `purchasedItemId`, unless that is empty, in the same step.
    void SubtractVirtualCurrency(const std::string& id, int amount, const std::string& purchasedItemId,
                                 PlayFabCallback<ModifyUserVirtualCurrencyResult> callback,
                                 const std::string& changeId);
    /// Takes back a subtraction, and the catalogue item that it bought. One that has not arrived yet will come to
    /// nothing.
    void RefundVirtualCurrency(const std::string& id, const std::string& changeId,
                               PlayFabCallback<ModifyUserVirtualCurrencyResult> callback);
    /// False, even for 0, while the balance is unknown.
    bool HasEnoughCurrency(const std::string& currency, int amount) const;
    int GetVirtualCurrencyBalance(const std::string& id) const { return _userVirtualCurrency.ValueOr(id); }

    void UseRedeemCoupon(const std::string& couponCode, std::function<void(const RedeemCouponResult&)> success,
                         std::function<void(const PlayFabError&)> failure);

    // Player events and the relay to the game's web service.

    /// Queues an event; `parameters` is a map or null. The game reports through `AnalyticsManager`.
    void SendAnalyticsEvent(const std::string& name, Value parameters = {});
    /// The same once per save, and never for a developer.
    void SendUniqueAnalyticsEvent(const std::string& name, Value parameters = {});
    bool ShouldSendAnalytics() const;

    void ExecuteCloudScript(const CloudScriptCall& call, PlayFabCallback<ExecuteCloudScriptResult> callback);

    using LoginEvent = Event<const PlayFabResponse<LoginResult>&>;
    using PlayerDataChanged = Event<>;
    using SegmentsEvent = Event<const std::vector<platform::Segment>&>;
    using InventoryEvent = Event<const std::vector<ItemInstance>&>;
    using TitleDataEvent = Event<>;

    /// After every login attempt.
    static inline LoginEvent OnLogin;
    /// After every login attempt, and when the tags, the name or a balance have arrived.
    static inline PlayerDataChanged OnPlayerDataChanged;
    static inline SegmentsEvent OnSegments;
    /// After every successful tag fetch.
    static inline Event<bool> OnAlphaTester;
    /// After every inventory fetch that was sent, failed ones too.
    static inline InventoryEvent OnInventory;
    static inline TitleDataEvent OnTitleData;
    /// The cloud save and its version, whenever user data arrives.
    static inline Event<const std::optional<SaveDictionary>&, uint64_t> OnCloudSaveLoaded;

private:
    void OnUpdate() override;

    void OnLoginAttempted(const PlayFabResponse<LoginResult>& response);
    void OnGetCatalogSuccess(const platform::GetCatalogItemsResult& result);
    void CacheLogin(const LoginResult& login);
    void SetUserData(const platform::UserDataMap& userData);
    const std::string* FindTreatment(const std::string& variableName) const;
    /// `onAnswer` runs after the cache is replaced and before `OnInventory`.
    void RequestInventory(std::function<void(bool success)> onAnswer);
    void ChangeBalance(const char* operation, Value request, PlayFabCallback<ModifyUserVirtualCurrencyResult> callback);
    /// Calls `retry` after the connect interval, unless `pending` is still waiting to.
    void RetryLater(RoutineHandle& pending, std::function<void()> retry);

    /// Refuses an operation at once, and answers true, when the player is not logged in.
    template <class T = bool>
    bool HandleNotLoggedIn(const char* methodName, const PlayFabCallback<T>& callback = {}) const {
        if (!IsLoggedIn()) FailResponse(NotLoggedInError(methodName), callback);
        return !IsLoggedIn();
    }
    static PlayFabError NotLoggedInError(const char* methodName);

    /// A handler that answers `callback` with the failure, after starting a new login if the old one has expired.
    template <class T>
    auto FailAndRenewLogin(PlayFabCallback<T> callback) {
        return [this, callback](const PlayFabError& error) {
            if (error.Code == PlayFabErrorCode::ExpiredAuthToken || error.Code == PlayFabErrorCode::AuthTokenExpired)
                Initialize();
            FailResponse(error, callback);
        };
    }

    std::unique_ptr<PlayFabPlatform> _platform;
    std::string _playFabId;
    std::string _userNameFull;
    std::vector<std::string> _userTags;
    std::vector<platform::Segment> _segments;
    platform::TreatmentAssignment _clientTreatmentAssignment;
    platform::UserDataMap _userData;
    platform::TextMap _titleData;
    uint64_t _lastSuccessfulLocalToCloudVersion = 0;
    std::vector<ItemInstance> _inventoryItems;
    std::vector<CatalogItem> _catalogItems;
    platform::BalanceMap _userVirtualCurrency;
    PlayerEventQueue _playerEvents;

    /// Counted down by failed logins; only for inspection, as logins are retried without end.
    int _connectRetries = 0;
    RoutineHandle _loginRetry;
    RoutineHandle _tagsRetry;
    RoutineHandle _inventoryRetry;
    RoutineHandle _catalogRetry;
    bool _isLoggingIn = false;
    bool _isInitialized = false;
    bool _tagsRetrieved = false;
    bool _inventoryRetrieved = false;
    bool _catalogRetrieved = false;
};

} // namespace tarnhold
