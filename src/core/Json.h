#pragma once

#include "core/Schema.h"

#include <optional>

namespace tarnhold {

/// Throws `DataError` on malformed text and on nesting deeper than 64.
Value ParseJson(std::string_view text);
std::optional<Value> TryParseJson(std::string_view text);
/// Compact unless `indented`. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Value& value, bool indented = false);

/// Records are written with their keys in declared order, nulls included and enumerations as numbers.
template <class T>
std::string ToJson(const T& record, bool indented = false) {
    return WriteJson(ToValue(record), indented);
}

/// Keys match in any case, unknown keys are ignored and a missing key keeps the default. Throws `DataError`.
template <class T>
T FromJson(std::string_view text) {
    return FromValue<T>(ParseJson(text));
}

} // namespace tarnhold
