/*
 * Lists the fields of each record that the backend's answers are made of. `Backend::Call` builds a
 * result from an answer's data with `FromValue`, and records nest: a login result, for instance,
 * carries the combined info as its payload. A new field in a record must be added to its list here
 * as well, or the schema does not know it.
 */
#include "platform/BackendRecords.h"

#include "core/Schema.h"

namespace tarnhold::platform {

// Has no fields of its own; it serves calls such as linking, where only success or error matters.
DESCRIBE(PlayFabResultCommon) {}

DESCRIBE(TreatmentVariable) {
    // `Value` is the record's field here, not the type of the same name.
    FIELDS(Name, Value);
}

DESCRIBE(TreatmentAssignment) {
    FIELDS(Variables);
}

DESCRIBE(UserGoogleInfo) {
    FIELDS(GoogleId);
}

DESCRIBE(UserCustomIdInfo) {
    FIELDS(CustomId);
}

DESCRIBE(UserAccountInfo) {
    FIELDS(Created, GoogleInfo, CustomIdInfo);
}

DESCRIBE(TagModel) {
    FIELDS(TagValue);
}

DESCRIBE(PlayerProfileModel) {
    FIELDS(DisplayName, Tags);
}

DESCRIBE(UserDataRecord) {
    FIELDS(Value);
}

DESCRIBE(CombinedInfo) {
    FIELDS(AccountInfo, PlayerProfile, TitleData, UserData, UserVirtualCurrency);
}

DESCRIBE(LoginResult) {
    FIELDS(PlayFabId, TreatmentAssignment, InfoResultPayload);
}

DESCRIBE(GetPlayerCombinedInfoResult) {
    // Named as in `LoginResult`, which brings the same kind of payload with the login.
    FIELDS(InfoResultPayload);
}

DESCRIBE(UpdateUserTitleDisplayNameResult) {
    FIELDS(DisplayName);
}

DESCRIBE(GetPlayerTagsResult) {
    FIELDS(Tags);
}

DESCRIBE(Segment) {
    FIELDS(Name);
}

DESCRIBE(GetPlayerSegmentsResult) {
    FIELDS(Segments);
}

DESCRIBE(GetUserDataResult) {
    FIELDS(Data);
}

DESCRIBE(GetTitleDataResult) {
    FIELDS(Data);
}

DESCRIBE(ItemInstance) {
    FIELDS(ItemId);
}

DESCRIBE(GetUserInventoryResult) {
    FIELDS(Inventory);
}

DESCRIBE(CatalogItem) {
    FIELDS(ItemId, CustomData, Price);
}

DESCRIBE(GetCatalogItemsResult) {
    FIELDS(Catalog);
}

DESCRIBE(ModifyUserVirtualCurrencyResult) {
    FIELDS(VirtualCurrency, Balance);
}

DESCRIBE(RedeemCouponResult) {
    FIELDS(GrantedItems);
}

DESCRIBE(ExecuteCloudScriptResult) {
    // Cloud-script calls share this record, so whatever a script returns is found in this one
    // field.
    FIELDS(FunctionResult);
}

} // namespace tarnhold::platform
