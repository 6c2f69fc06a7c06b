/*
 * Builds the login request that the strategies share: one credential under the field name they
 * choose, with account creation switched on.
 */
#include "game/online/login/PlayFabPlatform.h"

#include "game/online/backend/CallBackend.h"

namespace tarnhold {

void PlayFabPlatform::LoginWith(const char* operation, const char* field, const std::string& credential,
                                LoginCallback callback) {
    Value request = Value::Map({{field, credential}, {"CreateAccount", true}});
    // Each section is requested along with the login, so its data can arrive in the same answer.
    for (const char* section :
         {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics", "GetTitleData",
          "GetUserAccountInfo", "GetUserData", "GetUserInventory", "GetUserReadOnlyData", "GetUserVirtualCurrency"})
        request["InfoRequestParameters"][section] = true;
    CallBackend<LoginResult>(this, operation, request, SucceedTo(callback), FailTo(callback));
}

} // namespace tarnhold
