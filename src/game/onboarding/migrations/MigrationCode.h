#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarnhold {

/// A version such as 0.3.36, which compares part by part.
using MigrationCode = std::array<int, 3>;

/// None unless the text is three numbers joined by dots.
std::optional<MigrationCode> ParseMigrationCode(std::string_view text);

} // namespace tarnhold
