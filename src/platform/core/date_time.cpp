/*
 * Converts between calendar days, text and the time since the first day of year 1, which is the
 * zero of DateTime. Calendar work is left to chrono, and only day counts pass between the two.
 * Parsing takes pieces off the front of the text and gives nothing as soon as one does not fit.
 * The clock asks its source if one is set, and otherwise the system.
 */
#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace velk {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kZeroDay = chrono::year(1) / 1 / 1;

std::function<DateTime()> clockSource;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(TimeSpan sinceZero) {
    return kZeroDay + chrono::days(sinceZero.days());
}

int DaysSinceZero(chrono::sys_days day) {
    return static_cast<int>((day - kZeroDay).count());
}

/// Takes the pieces of a date off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool atEnd() const { return rest.empty(); }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void SkipAll(std::string_view characters) {
        // If every character matches, the search gives npos, and the minimum turns that into the
        // whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }

    // Takes exactly this many digits, so "7" fails where two are wanted. After a failure `value`
    // and the place in the text may already have changed, and the callers give up.
    bool Number(std::size_t digits, int lowest, int highest, int& value) {
        if (rest.size() < digits) return false;
        value = 0;
        for (char digit : rest.substr(0, digits)) {
            if (digit < '0' || digit > '9') return false;
            value = value * 10 + (digit - '0');
        }
        rest.remove_prefix(digits);
        return value >= lowest && value <= highest;
    }

private:
    std::string_view rest;
};

std::optional<DateTime> ScanDay(Scanner& text) {
    int year = 0, month = 0, day = 0;
    const bool read = text.Number(4, 1, kLastYear, year) && text.Skip('-') && text.Number(2, 1, 12, month) &&
                      text.Skip('-') && text.Number(2, 1, 31, day);
    // The ranges above let 30 February through; ok() knows the lengths of months and leap years.
    if (!read || !CalendarDay(year, month, day).ok()) return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<TimeSpan> ScanTimeOfDay(Scanner& text) {
    int hour = 0, minute = 0, second = 0;
    if (!text.Number(2, 0, 23, hour) || !text.Skip(':') || !text.Number(2, 0, 59, minute)) return std::nullopt;
    // Seconds may be left out, but not after a second colon: "12:30" is read and "12:30:" is
    // refused.
    if (text.Skip(':') && !text.Number(2, 0, 59, second)) return std::nullopt;
    // Fractions are dropped, not rounded: 30.999 seconds count as 30. Of the zone marks only Z is
    // taken, so an offset such as +02:00 stays behind and makes Parse fail.
    if (text.Skip('.')) text.SkipAll("0123456789");
    text.Skip('Z');
    return TimeSpan(0, hour, minute, second);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamping lets NaN through, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) return {};
    constexpr auto limit = static_cast<double>(kLongest);
    // Clamped while still a double, so that infinite or huge values end at the limit and do not
    // overflow the integer.
    return FromMilliseconds(std::llround(std::clamp(seconds * kSecond, -limit, limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(DateTime() + TimeSpan(DaysSinceZero(CalendarDay(year, month, day)), hour, minute, second)) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    scanner.SkipAll(" ");
    const std::optional<DateTime> day = ScanDay(scanner);
    if (!day) return std::nullopt;
    scanner.SkipAll(" T");
    // A day without a time means its midnight.
    if (scanner.atEnd()) return day;
    const std::optional<TimeSpan> time = ScanTimeOfDay(scanner);
    scanner.SkipAll(" ");
    if (!time || !scanner.atEnd()) return std::nullopt;
    return *day + *time;
}

std::string DateTime::ToString() const {
    const chrono::year_month_day day = CalendarDay(sinceZero);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), sinceZero.hours(), sinceZero.minutes(), sinceZero.seconds());
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the sum within the years that chrono can hold.
    chrono::year_month_day day = CalendarDay(sinceZero) + chrono::years(std::clamp(years, -kLastYear, kLastYear));
    // 29 February in a year without one becomes the 28th.
    if (!day.ok()) day = day.year() / day.month() / chrono::last;
    // The days are counted anew from zero, and the time of day is added back unchanged.
    return DateTime() + TimeSpan::FromDays(DaysSinceZero(day)) + (*this - date());
}

DateTime UtcClock::Now() {
    // An empty source brings the system clock back.
    return clockSource ? clockSource() : SystemNow();
}

void UtcClock::SetSource(std::function<DateTime()> source) {
    clockSource = std::move(source);
}

DateTime UtcClock::SystemNow() {
    const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    // The zero day lies before the system clock's epoch, so the difference counts from year 1.
    return DateTime() + TimeSpan::FromMilliseconds((now - kZeroDay).count());
}

} // namespace velk
