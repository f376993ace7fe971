/*
 * Checks the calendar arithmetic, patterns and lenient parsing of DateTime and the text form of
 * TimeSpan, with most weight on leap days, range ends and input to refuse.
 */
#include "Base/DateTime.h"

#include "Base/Errors.h"

#include <gtest/gtest.h>

namespace {

using Base::DateTime;
using Base::TimeSpan;

TEST(DateTime, KeepsTheCalendarWithinItsRange) {
    // Ticks are 100 ns long and start at 0001-01-01: 730119 days of 864000000000 ticks each.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
    // A day that the target month lacks becomes its last day, so January 31 plus a month is
    // February 29 in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");

    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_THROW(DateTime(1900, 2, 29), Base::RangeError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), Base::RangeError);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), Base::RangeError);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), Base::RangeError);
}

TEST(DateTime, ReadsBackWhatAPatternWrites) {
    const DateTime time(2027, 1, 4, 0, 5, 9);
    // An empty pattern stands for the default form, and hour 0 is written as 12 AM on the
    // twelve-hour clock.
    for (const auto& [pattern, text] : {std::pair{"", "01/04/2027 00:05:09"},
                                        {"dd/MM/yyyy HH:mm:ss", "04/01/2027 00:05:09"},
                                        {"MM/dd/yyyy hh:mm:ss.fff tt", "01/04/2027 12:05:09.000 AM"},
                                        {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Mon, 04 Jan 2027 00:05:09 GMT"}}) {
        EXPECT_EQ(time.ToString(pattern), text);
        EXPECT_EQ(DateTime::TryParseExact(text, pattern), time) << text;
    }
    // MM wants two digits, and a weekday has to agree with the date: 4 January 2027 is a Monday.
    EXPECT_FALSE(DateTime::TryParseExact("2027-1-04", "yyyy-MM-dd"));
    EXPECT_FALSE(DateTime::TryParseExact("Tue, 04 Jan 2027 00:05:09 GMT", "r"));
}

TEST(DateTime, ParsesCommonFormsAndNoNonsense) {
    // An offset is taken off to reach UTC: 02:35 on the 5th at +05:30 is 21:05 on the 4th.
    for (const char* text : {"01/04/2027 21:05:00", " 1/4/2027 9:05 pm ", "2027-01-04T21:05:00.000Z",
                             "2027-01-05T02:35:00+05:30", "2027/1/4 21:05", "January 4, 2027 21:05"})
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2027, 1, 4, 21, 5)) << text;
    // The last text is a valid date whose offset would move it to an hour before the earliest
    // time.
    for (const char* text : {"", "7", "02/30/2027", "01/04/2027 24:00", "2027-01-04 x", "0001-01-01T00:00+01:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(TimeSpan, HasATextFormAndRefusesOverflow) {
    // The minimum has no positive counterpart, so its text cannot be read by parsing the digits
    // and negating them afterwards.
    for (const TimeSpan span : {TimeSpan(), TimeSpan(-1, -2, -3, -4, -5), TimeSpan::MinValue(), TimeSpan::MaxValue()})
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    // 93784.5 s is 86400 + 2 * 3600 + 3 * 60 + 4.5.
    EXPECT_EQ(TimeSpan::FromSeconds(-93784.5).ToString(), "-1.02:03:04.5000000");
    // A lone number counts days.
    EXPECT_EQ(TimeSpan::Parse("2").ToString(R"(d'd 'hh\:mm)"), "2d 00:00");
    for (const char* text : {"", "1:60", "24:00", "1.5", "99999999"})
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    EXPECT_THROW(TimeSpan::FromDays(1e30), Base::OverflowError);
    EXPECT_THROW(-TimeSpan::MinValue(), Base::OverflowError);
}

}  // namespace
