/*
 * Converts colours from and to '#' text, with red in the highest digits and alpha in the lowest.
 */
#include "core/Color.h"

#include "core/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace tarnhold {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms are widened in two steps: "f80" becomes "ff8800", then "ff8800ff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so stopping early means bad
    // input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(R), byte(G), byte(B), byte(A));
}

} // namespace tarnhold
