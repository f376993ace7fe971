/*
 * Checks number patterns and run-time text formatting against exact expected texts. The first test
 * sends values of several kinds through Variant::ToString from one table of cases. The second
 * fills numbered placeholders with widths, patterns and escaped braces, then tries malformed texts
 * that must raise FormatError.
 */
#include "Base/Format.h"

#include "Base/Variant.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

enum class Mood { Calm, Cross };

TEST(Format, FollowsNumberPatterns) {
    const std::tuple<Variant, const char*, const char*> cases[] = {
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {0, "00", "00"},
        {0, "#", ""},
        {5, "0#", "05"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {0.05f, "0.##", "0.05"},
        {1.005f, "0.00", "1.01"},
        {99.996, "0.##", "100"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-0.004, "0.00", "0.00"},
        {0.0006, "F3", "0.001"},
        {0.256f, "0%", "26%"},
        {0, "0%", "0%"},
        {0.0, "P0", "0 %"},
        {1234567, "N0", "1,234,567"},
        {-123456, "#,##0", "-123,456"},
        {3, "F2", "3.00"},
        {42, "D4", "0042"},
        {10, "x2", "0a"},
        {255, "X", "FF"},
        {0.1f, "", "0.1"},
        {0.0f, "", "0"},
        {1500.0f, "", "1500"},
        {1e7f, "", "1E+07"},
        {1.25e-5, "", "1.25E-05"},
        {0.00012, "", "0.00012"},
        {16777216.0f, "", "16777216"},
        {-HUGE_VAL, "0.0", "-Infinity"},
        {BigInteger::Pow(10, 21), "N0", "1,000,000,000,000,000,000,000"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(value.ToString(pattern), text) << value << " as " << pattern;
    EXPECT_THROW(ToString(1.5, "D"), FormatError);
}

TEST(Format, FillsInATextAtRunTime) {
    // Doubled braces give one literal brace, so the tail {{{1}}} reads as {, argument 1, then }.
    EXPECT_EQ(Format("{1}{0:00}{{{1}}}", 5, "x"), "x05{x}");
    EXPECT_EQ(Format("{0} {1} {2:HH:mm}", true, Mood::Cross, DateTime(2027, 1, 4, 9, 5)), "True Cross 09:05");
    // A positive width pads on the left, a negative one on the right, and the pattern is applied
    // first: 1 becomes 1.0 and then gains one space to fill four.
    EXPECT_EQ(Format("[{0,3}][{0,-4:0.0}]", 1), "[  1][1.0 ]");
    for (const char* format : {"{1}", "{-1}", "{0", "0}", "{}", "{0,99999999}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

}  // namespace

}  // namespace Base
