#pragma once

#include "core/Codec.h"

// What the backend answers with. docs/server.md describes the operations.

namespace tarnhold::platform {

/// The codes that the game acts on. The backend has more.
NAMED_ENUM(PlayFabErrorCode, Unknown = 1, ConnectionError = 2, JsonParseError = 3, InvalidParams = 1000,
           LinkedAccountAlreadyClaimed = 1012, CouponCodeNotFound = 1016, LinkedDeviceAlreadyClaimed = 1118,
           DeviceAlreadyLinked = 1119, ExpiredAuthToken = 1153, LinkedIdentifierAlreadyClaimed = 1184,
           CouponAlreadyRedeemed = 1226, PurchaseDoesNotExist = 1287, AuthTokenExpired = 1328);

/// Whose kingdom a sign-in opens, told to the account that asked to link it.
struct ClaimingAccount {
    std::string DisplayName;
    /// 0 when its save tells none.
    int Level = 0;
};

struct PlayFabError {
    PlayFabErrorCode Code = PlayFabErrorCode::Unknown;
    std::string ApiEndpoint{};
    std::string ErrorMessage{};
    int HttpCode = 0;
    std::string HttpStatus{};
    /// The backend's name for the code; empty for an error that arose in the client.
    std::string Name{};
    /// Given with a refused link whose sign-in belongs to another account; older servers leave it out.
    std::optional<ClaimingAccount> ClaimedBy{};

    std::string CodeName() const { return Name.empty() ? NameOf(Code) : Name; }
    /// One line for the log.
    std::string Report() const { return ApiEndpoint + ": " + ErrorMessage; }
};

/// The answer of an operation that has nothing to tell but its success.
struct PlayFabResultCommon {
    static void Describe(Schema<PlayFabResultCommon>& schema);
};

struct TreatmentVariable {
    static void Describe(Schema<TreatmentVariable>& schema);
    std::string Name;
    std::string Value;
};

struct TreatmentAssignment {
    static void Describe(Schema<TreatmentAssignment>& schema);
    std::vector<TreatmentVariable> Variables;
};

struct UserGoogleInfo {
    static void Describe(Schema<UserGoogleInfo>& schema);
    std::string GoogleId;
};

struct UserCustomIdInfo {
    static void Describe(Schema<UserCustomIdInfo>& schema);
    std::string CustomId;
};

struct UserAccountInfo {
    static void Describe(Schema<UserAccountInfo>& schema);
    DateTime Created;
    /// The ids are empty without such a link.
    UserGoogleInfo GoogleInfo;
    UserCustomIdInfo CustomIdInfo;
};

struct TagModel {
    static void Describe(Schema<TagModel>& schema);
    std::string TagValue;
};

struct PlayerProfileModel {
    static void Describe(Schema<PlayerProfileModel>& schema);
    std::string DisplayName;
    std::vector<TagModel> Tags;
};

struct UserDataRecord {
    static void Describe(Schema<UserDataRecord>& schema);
    std::string Value;
};

using TextMap = OrderedMap<std::string, std::string>;
using UserDataMap = OrderedMap<std::string, UserDataRecord>;
using BalanceMap = OrderedMap<std::string, int>;

struct CombinedInfo {
    static void Describe(Schema<CombinedInfo>& schema);
    UserAccountInfo AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
    TextMap TitleData;
    std::optional<UserDataMap> UserData;
    BalanceMap UserVirtualCurrency;
};

struct LoginResult {
    static void Describe(Schema<LoginResult>& schema);
    std::string PlayFabId;
    platform::TreatmentAssignment TreatmentAssignment;
    CombinedInfo InfoResultPayload;
};

struct GetPlayerCombinedInfoResult {
    static void Describe(Schema<GetPlayerCombinedInfoResult>& schema);
    CombinedInfo InfoResultPayload;
};

struct UpdateUserTitleDisplayNameResult {
    static void Describe(Schema<UpdateUserTitleDisplayNameResult>& schema);
    std::string DisplayName;
};

struct GetPlayerTagsResult {
    static void Describe(Schema<GetPlayerTagsResult>& schema);
    std::vector<std::string> Tags;
};

struct Segment {
    static void Describe(Schema<Segment>& schema);
    std::string Name;
};

struct GetPlayerSegmentsResult {
    static void Describe(Schema<GetPlayerSegmentsResult>& schema);
    std::vector<Segment> Segments;
};

struct GetUserDataResult {
    static void Describe(Schema<GetUserDataResult>& schema);
    UserDataMap Data;
};

struct GetTitleDataResult {
    static void Describe(Schema<GetTitleDataResult>& schema);
    TextMap Data;
};

struct ItemInstance {
    static void Describe(Schema<ItemInstance>& schema);
    std::string ItemId;
};

struct GetUserInventoryResult {
    static void Describe(Schema<GetUserInventoryResult>& schema);
    std::vector<ItemInstance> Inventory;
};

struct CatalogItem {
    static void Describe(Schema<CatalogItem>& schema);
    std::string ItemId;
    std::string CustomData;
    /// The price text of a real-money product; empty for other items.
    std::string Price;
};

struct GetCatalogItemsResult {
    static void Describe(Schema<GetCatalogItemsResult>& schema);
    std::vector<CatalogItem> Catalog;
};

struct ModifyUserVirtualCurrencyResult {
    static void Describe(Schema<ModifyUserVirtualCurrencyResult>& schema);
    std::string VirtualCurrency;
    int Balance = 0;
};

struct RedeemCouponResult {
    static void Describe(Schema<RedeemCouponResult>& schema);
    std::vector<ItemInstance> GrantedItems;
};

struct ExecuteCloudScriptResult {
    static void Describe(Schema<ExecuteCloudScriptResult>& schema);
    Value FunctionResult;
};

} // namespace tarnhold::platform
