#pragma once

#include "core/Log.h"
#include "platform/BackendRecords.h"

#include <functional>

namespace tarnhold {

using platform::CatalogItem;
using platform::ClaimingAccount;
using platform::ExecuteCloudScriptResult;
using platform::GetPlayerTagsResult;
using platform::ItemInstance;
using platform::LoginResult;
using platform::ModifyUserVirtualCurrencyResult;
using platform::PlayFabError;
using platform::PlayFabErrorCode;
using platform::PlayFabResultCommon;
using platform::RedeemCouponResult;
using platform::UpdateUserTitleDisplayNameResult;

/// How a backend operation ended: with `Data`, or with an `Error`.
template <class T>
struct PlayFabResponse {
    bool Success = false;
    T Data{};
    std::optional<PlayFabError> Error{};
};

/// May be empty. It runs in a later frame, except when the operation is refused without being sent.
template <class T>
using PlayFabCallback = std::function<void(const PlayFabResponse<T>&)>;

/// Wraps an answer, logs its error if it has one, and hands it to the callback.
template <class T>
PlayFabResponse<T> HandleResponse(const T& result, const std::optional<PlayFabError>& error,
                                  const PlayFabCallback<T>& callback) {
    PlayFabResponse<T> response{.Success = !error, .Data = result, .Error = error};
    if (error) Log::Info("Error during PlayFab request {}", error->Report());
    if (callback) callback(response);
    return response;
}

template <class T>
void SuccessResponse(const T& result, const PlayFabCallback<T>& callback) {
    HandleResponse<T>(result, std::nullopt, callback);
}

template <class T>
void FailResponse(const PlayFabError& error, const PlayFabCallback<T>& callback) {
    HandleResponse<T>(T{}, error, callback);
}

} // namespace tarnhold
