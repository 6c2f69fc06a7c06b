#pragma once

#include "core/Log.h"
#include "platform/BackendRecords.h"

namespace tarnhold {

/// A fetch whose answer never arrived is a matter of the network, which the game rides out by asking again or by
/// keeping what it has: a warning. Any other failure is an error.
inline LogLevel FetchFailureLevel(const platform::PlayFabError& error) {
    return error.Code == platform::PlayFabErrorCode::ConnectionError ? LogLevel::Warning : LogLevel::Error;
}

/// A flag as the online services' log lines and events spell it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace tarnhold
