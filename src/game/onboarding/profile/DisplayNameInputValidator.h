#pragma once

#include <string>

namespace tarnhold {

/// What a player's name may hold.
namespace DisplayNameInputValidator {

inline constexpr size_t LongestName = 26;

/// Whether the character may be typed into the text.
inline bool Validate(std::u32string_view text, char32_t character) {
    return text.size() < LongestName && std::u32string_view(U"<>{}").find(character) == std::u32string_view::npos;
}

inline std::string WithoutAngleBrackets(std::string name) {
    std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
    return name;
}

} // namespace DisplayNameInputValidator

} // namespace tarnhold
