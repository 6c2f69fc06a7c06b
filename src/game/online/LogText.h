#pragma once

namespace tarnhold {

/// A flag as the online services' log lines and events spell it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace tarnhold
