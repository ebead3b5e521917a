/*
 * Checks dates and time spans at their edges: which texts are read, how the calendar carries over,
 * and where the range ends. Arithmetic past either end stops there instead of wrapping round.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>

namespace velk {
namespace {

TEST(DateTime, IsWrittenInOneFormAndReadInSeveral) {
    // A space may replace the T, outer blanks are ignored, and missing seconds or a missing time
    // count as zero. A fraction and a trailing Z are accepted but not written back.
    for (auto [text, written] : {std::pair{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
                                 {"9999-12-31T23:59:59", "9999-12-31T23:59:59"},
                                 {"2024-02-29 07:05:09.75Z", "2024-02-29T07:05:09"},
                                 {" 1969-12-31T23:59 ", "1969-12-31T23:59:00"},
                                 {"2031-04-09", "2031-04-09T00:00:00"}}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);
    }
    // Year 0, 29 February outside a leap year, single digits, hour 24 and trailing text are all
    // refused, as is a date that starts with the day.
    for (const char* text : {"", "soon", "0000-01-01", "2023-02-29", "2023-13-01", "2023-1-1", "2023-01-01T24:00:00",
                             "2023-01-01T10:00:00x", "09.04.2031 17:05:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime leapEvening(2024, 2, 29, 23, 30);
    EXPECT_EQ(leapEvening + TimeSpan::FromHours(1), DateTime(2024, 3, 1, 0, 30));
    EXPECT_EQ(leapEvening.date(), DateTime(2024, 2, 29));
    // 2023 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(leapEvening.AddYears(-1), DateTime(2023, 2, 28, 23, 30));
    // 101 years of 365 days make 36865, and the leap years from 1904 to 2000 add 25; 1900 is not
    // one.
    EXPECT_EQ((DateTime(2001, 1, 1) - DateTime(1900, 1, 1)).days(), 36890);
    EXPECT_NEAR((UtcClock::Now() - DateTime(1970, 1, 1)).totalSeconds(), static_cast<double>(std::time(nullptr)), 60);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    const DateTime today(2031, 4, 9);
    const TimeSpan longest(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ((today + longest + longest).ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(today - longest, DateTime());
    EXPECT_EQ(today.AddYears(INT_MIN), DateTime());
    // Infinity and the five largest parts give the same span, its upper limit, while a value that
    // is not a number becomes an empty span.
    EXPECT_EQ(TimeSpan::FromSeconds(INFINITY), longest);
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
}

TEST(TimeSpan, PartsCarryOverAndShareTheSign) {
    // 1500 ms carry 1 s, making 64 s; these carry 1 min, making 63 min; these carry 1 h, making 26
    // h, which is 1 day and 2 h.
    const TimeSpan span = -TimeSpan(0, 25, 62, 63, 1500);
    EXPECT_EQ(std::tuple(span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()),
              std::tuple(-1, -2, -3, -4, -500));
}

} // namespace
} // namespace velk
