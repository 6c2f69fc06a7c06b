#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnhold {

/// A length of time in ticks of 100 ns. Arithmetic saturates instead of overflowing.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return double(Ticks) / TicksPerMinute; }
    double TotalHours() const { return double(Ticks) / TicksPerHour; }
    double TotalDays() const { return double(Ticks) / TicksPerDay; }

    /// The parts as a clock shows them; negative for a negative span.
    int Days() const { return int(Ticks / TicksPerDay); }
    int Hours() const { return int(Ticks / TicksPerHour % 24); }
    int Minutes() const { return int(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(Ticks / TicksPerSecond % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A moment in ticks of 100 ns from the start of year 1; the default is that start. Comparing and subtracting look at
/// the ticks alone, whatever the kinds. Arithmetic stops at the years 1 and 9999. `Clock` tells the present.
struct DateTime {
    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A UTC time.
    static DateTime FromUnixSeconds(double seconds);
    /// Reads ISO 8601, or "MM/dd/yyyy HH:mm:ss". "Z" gives a UTC time and an offset a local one.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    /// Midnight of the same day.
    DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay, Kind}; }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }

    /// An unspecified time is taken for a local one.
    DateTime ToUtc() const;
    /// An unspecified time is taken for a UTC one.
    DateTime ToLocal() const;
    double ToUnixSeconds() const;
    /// ISO 8601: UTC ends in "Z", local times carry their offset, unspecified ones nothing.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

/// The one wall clock: the system's, until a test or a tool simulates it. Any thread may read it.
namespace Clock {

DateTime Now();
DateTime UtcNow();

/// Sets the clock, which from now on moves only through `Advance`.
void Simulate(DateTime now);
/// Moves a simulated clock; does nothing to the system's.
void Advance(TimeSpan span);

} // namespace Clock

} // namespace tarnhold
