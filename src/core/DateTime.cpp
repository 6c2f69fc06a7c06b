/*
 * Parses, prints and calculates with dates and spans, both held as 64-bit counts of ticks, a
 * date's starting at 1 January of year 1. Text is taken apart by `Scanner`, whose lasting failure
 * flag lets a parser check once at the end. Calendar work goes to the date library, and local
 * offsets come from the system's time zone. Sums stop at the limits instead of overflowing.
 * `Clock` gives the system's time until a simulated one is set.
 */
#include "core/DateTime.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>

namespace tarnhold {
namespace {

// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t UnixEpoch = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
constexpr int64_t LongestSpan = std::numeric_limits<int64_t>::max();

date::year_month_day CalendarDay(const DateTime& time) {
    return date::sys_days(date::days(time.Ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// How far local time is ahead at a UTC time, in the whole minutes that ISO 8601 can write.
TimeSpan OffsetAt(DateTime utc) {
    const time_t seconds = (utc.Ticks - UnixEpoch) / TimeSpan::TicksPerSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute};
}

// The offset is needed to find the UTC time that it depends on, so a first guess is corrected by a
// second lookup. Say clocks go from +1 to +2 at 01:00 UTC: for 01:30 local the first lookup, at
// 01:30 UTC, gives +2, but the second, at 23:30 UTC the day before, gives the right +1.
TimeSpan OffsetAtLocal(DateTime local) {
    return OffsetAt(local - OffsetAt(local));
}

/// Takes numbers and separators off the front of a text. After the first mismatch it has failed for good.
class Scanner final {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return !_failed && _rest.empty(); }

    // A missing separator is no failure here, which lets callers probe for optional parts;
    // `NumberAfter` makes it one.
    bool Skip(char separator) {
        if (!_rest.starts_with(separator)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Stops taking digits once the number passes `largest`, so long input cannot overflow. With a
    // limit of 59, "75" fails and gives 59; no digit at all fails and gives 0. The result stays in
    // range either way, so callers may calculate with it before they check.
    int Number(int largest) {
        _failed |= !AtDigit();
        int number = 0;
        while (AtDigit() && number <= largest) number = number * 10 + TakeDigit();
        _failed |= number > largest;
        return std::min(number, largest);
    }

    int NumberAfter(char separator, int largest) {
        _failed |= !Skip(separator);
        return Number(largest);
    }

    /// What follows the hour: ":mm[:ss[.fffffff]]".
    TimeSpan TimeFrom(int hour) {
        _failed |= hour > 23;
        int64_t ticks = std::min(hour, 23) * TimeSpan::TicksPerHour + NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
        if (Skip(':')) ticks += Number(59) * TimeSpan::TicksPerSecond;
        // ".25" adds two tenths and five hundredths of a second. Once `unit` has shrunk to 0,
        // further digits are taken but add nothing.
        if (Skip('.'))
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        return {ticks};
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }
    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

/// UTC ticks; 0 while the clock is the system's.
std::atomic<int64_t> simulatedTicks = 0;

} // namespace

// `llround` has no defined result outside 64 bits, so the value is held within a limit just below
// that range, and NaN becomes 0.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Limit = 9e18;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    constexpr int MostDays = 10'675'199;
    Scanner scanner(text);
    const bool isNegative = scanner.Skip('-');
    // Whether this is days or hours shows only in what follows: "1.02:03:04" has one day, "02:03"
    // is read again as two hours, and "5" alone is five days. `MostDays` is the most whole days
    // that fit in 64 bits of ticks.
    const int first = scanner.Number(MostDays);
    TimeSpan span{first * TicksPerDay};
    if (scanner.Skip('.'))
        span = span + scanner.TimeFrom(scanner.Number(23));
    else if (!scanner.Succeeded())
        span = scanner.TimeFrom(first);
    if (!scanner.Succeeded()) return std::nullopt;
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    if (Ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() != 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (Ticks % TicksPerSecond != 0) text += fmt::format(".{:07}", Ticks % TicksPerSecond);
    return text;
}

// Overflow needs two operands of the same sign, so the sign of `other` tells which limit to stop
// at.
TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    return {__builtin_add_overflow(Ticks, other.Ticks, &sum) ? (other.Ticks > 0 ? LongestSpan : -LongestSpan) : sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // The lowest 64-bit number has no positive counterpart, so it is raised by one before the
    // negation.
    return *this + TimeSpan{-std::max(other.Ticks, -LongestSpan)};
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    const date::sys_days days = date::year(year) / month / day;
    return DateTime{UnixEpoch, kind} + TimeSpan{days.time_since_epoch().count() * TimeSpan::TicksPerDay};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{UnixEpoch, DateTimeKind::Utc} + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.find('/') != std::string_view::npos) {
        month = scanner.Number(12);
        day = scanner.NumberAfter('/', 31);
        year = scanner.NumberAfter('/', 9999);
    } else {
        year = scanner.Number(9999);
        month = scanner.NumberAfter('-', 12);
        day = scanner.NumberAfter('-', 31);
    }
    // Must come before `FromDate`, which does not check its date. This refuses 30 February, and
    // also the zeros that `Number` gives for missing digits.
    if (year == 0 || !(date::year(year) / month / day).ok()) return std::nullopt;

    DateTime time = FromDate(year, month, day);
    if (scanner.Skip('T') || scanner.Skip(' ')) time = time + scanner.TimeFrom(scanner.Number(23));
    if (scanner.Skip('Z')) {
        time.Kind = DateTimeKind::Utc;
    } else if (const bool isAhead = scanner.Skip('+'); isAhead || scanner.Skip('-')) {
        const TimeSpan offset = scanner.TimeFrom(scanner.Number(23));
        // Taking the offset off gives UTC: 12:00+02:00 is 10:00 UTC, which becomes 11:00 on a
        // machine at +01:00. The offset in the text is not kept.
        time = (time - (isAhead ? offset : -offset)).ToLocal();
    }
    return scanner.Succeeded() ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToUtc() const {
    // Any kind but `Utc` is treated as local time here, while `ToLocal` treats any kind but
    // `Local` as UTC.
    return Kind == DateTimeKind::Utc ? *this : DateTime{Ticks, DateTimeKind::Utc} - OffsetAtLocal(*this);
}

DateTime DateTime::ToLocal() const {
    return Kind == DateTimeKind::Local ? *this : DateTime{Ticks, DateTimeKind::Local} + OffsetAt(*this);
}

double DateTime::ToUnixSeconds() const {
    return TimeSpan{ToUtc().Ticks - UnixEpoch}.TotalSeconds();
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString());
    // Trims "05.2500000" to "05.25". Without the condition a time on a whole second, such as
    // "10:00:00", would lose its own zeros, and the zone may only be added afterwards.
    if (Ticks % TimeSpan::TicksPerSecond != 0) text.erase(text.find_last_not_of('0') + 1);
    if (Kind == DateTimeKind::Utc) text += 'Z';
    if (Kind == DateTimeKind::Local) {
        const TimeSpan offset = OffsetAtLocal(*this);
        // The sign comes from the ticks because an offset of minus 30 minutes has 0 hours, which
        // show no sign.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum has already stopped at the 64-bit limits, so even a huge span lands on the first or
    // last date.
    return {std::clamp<int64_t>((TimeSpan{Ticks} + span).Ticks, 0, Max().Ticks), Kind};
}

DateTime Clock::Now() {
    return UtcNow().ToLocal();
}

DateTime Clock::UtcNow() {
    if (const int64_t ticks = simulatedTicks) return {ticks, DateTimeKind::Utc};
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return {UnixEpoch + sinceEpoch.count(), DateTimeKind::Utc};
}

void Clock::Simulate(DateTime now) {
    // At least 1, because 0 stands for the system's clock.
    simulatedTicks = std::max<int64_t>(now.ToUtc().Ticks, 1);
}

void Clock::Advance(TimeSpan span) {
    // Does nothing while the clock is the system's.
    if (simulatedTicks != 0) Simulate(UtcNow() + span);
}

} // namespace tarnhold
