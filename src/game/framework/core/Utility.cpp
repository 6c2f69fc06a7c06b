/*
 * Turns durations and texts into display strings, digests and identifiers, and does small sums for
 * chance, comparison, wrapping and range mapping. The functions stand alone: none calls another or
 * keeps state here.
 */
#include "game/framework/core/Utility.h"

#include "core/Digest.h"
#include "core/Format.h"
#include "core/Random.h"
#include "core/Strings.h"

#include <fmt/core.h>

namespace tarnhold::Utility {

std::string GetPrettyTime(TimeSpan time) {
    time = std::max(time, TimeSpan{});
    if (time.Ticks < TimeSpan::TicksPerMinute) return fmt::format("{:02}", time.Seconds());
    if (time.Ticks < TimeSpan::TicksPerHour) return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
    // Hours come from the whole tick count, so they run on past 23 instead of wrapping at a day.
    return fmt::format("{:02}:{:02}:{:02}", time.Ticks / TimeSpan::TicksPerHour, time.Minutes(), time.Seconds());
}

std::string GetPrettyTimeDaysHours(TimeSpan time, std::string_view hours, std::string_view daysHours) {
    // Rounding up comes before the split into days, so 23.2 hours become 24 and read "1d 0h".
    const int total = std::max(0, CeilToInt(time.TotalHours()));
    return total < 24 ? Format(hours, total) : Format(daysHours, total / 24, total % 24);
}

std::string DisplayTime(int seconds) {
    seconds = std::max(seconds, 0);
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // Hours are not padded, unlike in GetPrettyTime: 3725 seconds give "1:02:05".
    return seconds >= 3600 ? fmt::format("{}:{}", seconds / 3600, withinHour) : withinHour;
}

std::string TimeText(int time, std::string_view unit) {
    return time == 0 ? "" : fmt::format("{}{}", time, unit);
}

DateTime ToDateTimeOrMinValue(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::Min());
}

std::string CreateMD5(std::string_view input) {
    std::string ascii;
    // Decoding first makes a multi-byte character one '?' instead of one for each byte. Texts that
    // differ only in such characters share a digest.
    for (const char32_t character : DecodeUtf8(input)) ascii += character < 128 ? static_cast<char>(character) : '?';
    return ToUpper(Md5Hex(ascii));
}

std::string NewGuid() {
    std::string guid = RandomToken(16);
    // Each position counts the hyphens already inserted, so the order must ascend to give groups
    // of 8, 4, 4, 4 and 12.
    for (const size_t position : {8u, 13u, 18u, 23u}) guid.insert(position, "-");
    return guid;
}

bool GetRandomChance(float percentage) {
    return Random::Rules().Float() < percentage / 100;
}

bool TestFloatEquals(float value, float expectedValue, float epsilon) {
    // The bound is strict, so an epsilon of 0 matches nothing, not even equal values.
    return std::abs(value - expectedValue) < epsilon;
}

} // namespace tarnhold::Utility

namespace tarnhold::ModFix {

int Mod(int x, int m) {
    // C++ remainders take the sign of `x`: -7 % 5 is -2, and adding 5 gives 3. Testing for 0 first
    // avoids a division by zero.
    const int remainder = m == 0 ? x : x % m;
    return remainder < 0 ? remainder + m : remainder;
}

} // namespace tarnhold::ModFix

namespace tarnhold::ExtensionMethods {

float Map(float value, float x1, float x2, float y1, float y2) {
    // `x1` and `x2` must differ, as their distance is the divisor. Map(5, 0, 10, 0, 100) is 50.
    return (value - x1) * (y2 - y1) / (x2 - x1) + y1;
}

} // namespace tarnhold::ExtensionMethods
