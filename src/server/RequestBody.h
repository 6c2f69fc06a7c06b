#pragma once

#include "core/Value.h"

namespace tarnhold::server {

/// An HTTP status and the JSON that goes with it.
struct Reply {
    int Status = 200;
    Value Body{};
};

// Readers of what a client sends. All throw `DataError` for anything they do not accept.

/// A JSON object of modest depth and breadth.
Value ParseBody(std::string_view text);

/// A text of 1 to `maxBytes` bytes.
const std::string& RequiredText(const Value& map, std::string_view key, size_t maxBytes);

/// These three take a missing or null member for empty, false and 0.
std::string OptionalText(const Value& map, std::string_view key, size_t maxBytes);
bool OptionalFlag(const Value& map, std::string_view key);
int OptionalInt(const Value& map, std::string_view key);

/// A map, or a null value when the member is missing.
const Value& OptionalMap(const Value& map, std::string_view key);

/// A name to show to players: short, without control characters, and without what would steer the layout of the text
/// around it (`IsLayoutControl`). It may be empty.
std::string DisplayText(const Value& map, std::string_view key);

} // namespace tarnhold::server
