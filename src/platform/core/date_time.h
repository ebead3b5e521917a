#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

/// A signed duration in whole milliseconds. Arithmetic stops at about 10,000 years either way and never overflows.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    /// The sum of the parts, each of which may exceed its usual range and carry over.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : TimeSpan(
              FromMilliseconds(days * kDay + hours * kHour + minutes * kMinute + seconds * kSecond + milliseconds)) {}

    static constexpr TimeSpan FromDays(int days) { return {days, 0, 0, 0}; }
    static constexpr TimeSpan FromHours(int hours) { return {0, hours, 0, 0}; }
    static constexpr TimeSpan FromMinutes(int minutes) { return {0, 0, minutes, 0}; }
    /// Rounds to the nearest millisecond; not-a-number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) {
        TimeSpan span;
        span.length = std::clamp(milliseconds, -kLongest, kLongest);
        return span;
    }

    /// The parts as a clock shows them; all have the sign of the duration.
    constexpr int days() const { return static_cast<int>(length / kDay); }
    constexpr int hours() const { return static_cast<int>(length / kHour % 24); }
    constexpr int minutes() const { return static_cast<int>(length / kMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(length / kSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(length % kSecond); }

    constexpr double totalDays() const { return static_cast<double>(length) / kDay; }
    constexpr double totalHours() const { return static_cast<double>(length) / kHour; }
    constexpr double totalMinutes() const { return static_cast<double>(length) / kMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(length) / kSecond; }
    constexpr std::int64_t totalMilliseconds() const { return length; }

    constexpr TimeSpan operator-() const { return FromMilliseconds(-length); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(length + other.length); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(length - other.length); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;
    /// From the first millisecond of the year 1 to the last of the year 9999.
    static constexpr std::int64_t kLongest = 3'652'059 * kDay - 1;

    std::int64_t length = 0;
};

/// A moment of the years 1 to 9999, without a time zone. Arithmetic stops at either end of that range.
class DateTime {
public:
    /// The zero date, 0001-01-01 00:00:00, which stands for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2031-04-09T17:05:00". Also takes a blank for the "T", a fraction, a "Z", no seconds, or no time at all.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Writes "2031-04-09T17:05:00": whole seconds, the same in every locale.
    std::string ToString() const;

    /// The midnight that begins this day.
    constexpr DateTime date() const { return DateTime() + TimeSpan::FromDays(sinceZero.days()); }
    /// The same day and time in another year; 29 February becomes the 28th where it must.
    DateTime AddYears(int years) const;

    constexpr DateTime operator+(TimeSpan span) const {
        DateTime sum;
        sum.sinceZero = std::max(sinceZero + span, TimeSpan());
        return sum;
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return sinceZero - earlier.sinceZero; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceZero;
};

/// The calendar clock. It is the system's until the host hands in another source.
class UtcClock {
public:
    static DateTime Now();
    /// An empty source goes back to the system's clock.
    static void SetSource(std::function<DateTime()> source);
    static DateTime SystemNow();
};

} // namespace velk
