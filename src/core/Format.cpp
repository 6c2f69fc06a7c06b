/*
 * Expands numbered placeholders in a pattern. `FormatList` scans the text and hands the inside of
 * each brace pair to `Fill`, which picks the value, has it formatted and pads it. Number formats
 * are first parsed into a style of digit counts, which `FormatNumber` then applies.
 */
#include "core/Format.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>

namespace tarnhold {
namespace {

// Bounds both field widths and digit counts, so that a pattern cannot ask for huge output.
constexpr int WidestField = 64;

struct NumberStyle {
    int WholeDigits = 1;
    int FewestDecimals = 0;
    int MostDecimals = 0;
    bool IsGrouped = false;
};

// `format` must not be empty, since its first letter is read; `FormatValue` sees to that.
NumberStyle ParseStyle(std::string_view format) {
    const auto digits = [&](int fallback) {
        // A letter without a usable number takes the fallback: "F" means two decimals, "D" one
        // digit.
        return std::clamp(ParseInt(format.substr(1)).value_or(fallback), 0, WidestField);
    };
    const char letter = ToUpper(format).front();
    if (letter == 'D') return {.WholeDigits = digits(1)};
    if (letter == 'F' || letter == 'N') return {1, digits(2), digits(2), letter == 'N'};

    const std::string_view whole = format.substr(0, format.find('.'));
    const std::string_view decimals = format.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
    // "0,0.0#" gives at least two whole digits, one to two decimals and grouping.
    return {count(whole, '0'), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'),
            count(whole, ',') > 0};
}

std::string FormatNumber(double number, const NumberStyle& style) {
    // Rounds to the most decimals allowed; surplus zeros are then cut. With "0,0.0#", 1234.5
    // becomes "1234.50", then "1234" and "5", and finally "1,234.5".
    const std::string digits = fmt::format("{:.{}f}", std::abs(number), style.MostDecimals);
    std::string whole = digits.substr(0, digits.find('.'));
    std::string decimals = digits.substr(std::min(digits.size(), whole.size() + 1));

    while (std::ssize(decimals) > style.FewestDecimals && decimals.back() == '0') decimals.pop_back();
    while (std::ssize(whole) < style.WholeDigits) whole.insert(0, "0");
    if (style.IsGrouped)
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");

    // A negative number that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    const bool isNegative = number < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string FormatValue(const Value& value, std::string_view format) {
    if (value.IsNull()) return "";
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsNumber() && !format.empty()) return FormatNumber(value.AsDouble(), ParseStyle(format));
    if (value.IsNumber() && !value.IsInteger()) return fmt::format("{}", value.AsDouble());
    return value.ToString();
}

/// `placeholder` is what stands between the braces: index[,width][:format].
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Value> values) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(placeholder.size(), head.size() + 1));
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : ParseInt(Trim(head.substr(comma + 1)));
    // A missing width is 0 and pads nothing, but an unreadable one rejects the placeholder, as
    // does an index outside the values.
    if (!index || !width || *index < 0 || *index >= std::ssize(values)) return std::nullopt;

    const std::string text = FormatValue(values[static_cast<size_t>(*index)], format);
    const int field = std::clamp(*width, -WidestField, WidestField);
    return field < 0 ? fmt::format("{:<{}}", text, -field) : fmt::format("{:>{}}", text, field);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const Value> values) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; `rest` still starts at the other, which is appended
            // below.
            ++i;
        } else if (const size_t end = rest.starts_with('{') ? rest.find('}') : rest.npos; end != rest.npos) {
            if (const auto text = Fill(rest.substr(1, end - 1), values)) {
                result += *text;
                // Moves to the closing brace, and the loop steps past it: for "{0}!" `end` is 2
                // and scanning resumes at 3. An unfilled placeholder instead has just its "{"
                // copied here, and the scan goes on inside it.
                i += end;
                continue;
            }
        }
        result += rest.front();
    }
    return result;
}

} // namespace tarnhold
