#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhold {

/// Case is ASCII case in all of these.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// None unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// A character that steers the layout of the text around it rather than showing itself: a control (U+0000 to U+001F,
/// U+007F to U+009F), a line or paragraph separator (U+2028, U+2029), or a bidirectional embedding, override or isolate
/// (U+202A to U+202E, U+2066 to U+2069). One-line text that a player wrote, such as a name, holds none: in a sentence
/// that shows it, a separator would break the line, a control show as a box, and an override turn the rest around.
bool IsLayoutControl(char32_t character);

} // namespace tarnhold
