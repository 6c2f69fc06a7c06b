#pragma once

#include "core/Handle.h"
#include "game/online/backend/PlayFabResponse.h"
#include "platform/Platform.h"

namespace tarnhold {

/// Calls a backend operation. Its answer is dropped if `owner` is gone by then.
template <class Result = PlayFabResultCommon>
void CallBackend(const Tracked* owner, const std::string& operation, Value request,
                 std::type_identity_t<std::function<void(const Result&)>> onResult,
                 platform::Backend::ErrorCallback onError) {
    platform::Platform::Get().Backend.Call<Result>(
        operation, std::move(request), WhileAlive(owner, std::move(onResult)), WhileAlive(owner, std::move(onError)));
}

/// Handlers that only pass the outcome on to `callback`.
template <class T>
auto SucceedTo(PlayFabCallback<T> callback) {
    return [callback](const T& result) { SuccessResponse(result, callback); };
}

template <class T>
auto FailTo(PlayFabCallback<T> callback) {
    return [callback](const PlayFabError& error) { FailResponse(error, callback); };
}

} // namespace tarnhold
