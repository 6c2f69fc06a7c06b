#pragma once

#include "core/Enum.h"
#include "core/Value.h"

#include <span>

namespace tarnhold {

/// Fills numbered placeholders in a text that comes from data: {0}, {0,4} (right-aligned; negative: left), {0:00},
/// {0:0.##}, {0:D2}, {0:F1}, {0:N0}. A doubled brace stands for one; a placeholder without a value stays as written.
std::string FormatList(std::string_view pattern, std::span<const Value> values);

/// Numbers and texts as they are, enumeration members by name.
template <class T>
Value FormatArgument(const T& argument) {
    if constexpr (NamedEnum<T>)
        return NameOf(argument);
    else
        return Value(argument);
}

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::vector<Value> values{FormatArgument(arguments)...};
    return FormatList(pattern, values);
}

} // namespace tarnhold
