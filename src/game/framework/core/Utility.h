#pragma once

#include "core/DateTime.h"

#include <string>
#include <string_view>

/// Small stateless helpers that every part of the game shares.
namespace tarnhold::Utility {

/// "05", "04:05" or "26:04:05": as many parts as the span needs. A negative span counts as none.
std::string GetPrettyTime(TimeSpan time);
/// "7h" or "1d 3h", with the hours rounded up. A negative span counts as none. The patterns are those of the
/// player's language: {0} the hours, or {0} the days and {1} the hours.
std::string GetPrettyTimeDaysHours(TimeSpan time, std::string_view hours = "{0}h",
                                   std::string_view daysHours = "{0}d {1}h");
/// "01:05" or "1:02:05". Negative seconds count as none.
std::string DisplayTime(int seconds);
/// "5m"; empty for 0.
std::string TimeText(int time, std::string_view unit);
DateTime ToDateTimeOrMinValue(std::string_view text);

/// An upper-case fingerprint of the text as ASCII, in which every other character reads as '?'.
std::string CreateMD5(std::string_view input);
/// A new random identifier in the 36-character hyphenated form.
std::string NewGuid();

/// True `percentage` times in a hundred.
bool GetRandomChance(float percentage);
bool TestFloatEquals(float value, float expectedValue, float epsilon);

template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}

} // namespace tarnhold::Utility

namespace tarnhold::ModFix {

/// A remainder that is never negative for a positive `m`, to wrap an index: Mod(-1, 5) is 4. Mod(x, 0) is x.
int Mod(int x, int m);

} // namespace tarnhold::ModFix

namespace tarnhold::ExtensionMethods {

/// Carries `value` from the range x1..x2 over to y1..y2, without limiting it.
float Map(float value, float x1, float x2, float y1, float y2);

} // namespace tarnhold::ExtensionMethods
