/*
 * Packs a web service call as the parameter of one fixed cloud function, adding the app version
 * and null headers, so that the backend can relay different endpoints through the same entry.
 */
#include "game/online/matchmaking/CloudScriptCall.h"

#include "platform/Device.h"

namespace tarnhold {

Value CloudScriptCall::ToCloudScriptRequest() const {
    return Value::Map({{"FunctionName", "MatchMakingCall"},
                       {"FunctionParameter", Value::Map({{"Endpoint", Endpoint},
                                                         {"Headers", nullptr},
                                                         {"Body", Body},
                                                         {"GameVersion", platform::Device::AppVersion()},
                                                         {"Method", Method}})}});
}

} // namespace tarnhold
