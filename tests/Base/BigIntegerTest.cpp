/*
 * Checks the rounding, conversion limits and text form of BigInteger, mostly at the edges of the
 * built-in integer types.
 */
#include "Base/BigInteger.h"

#include "Base/Errors.h"

#include <gtest/gtest.h>

namespace {

using Base::BigInteger;

TEST(BigInteger, DividesTowardZeroAndShiftsTowardMinusInfinity) {
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    // -3.5 rounds down to -4 here, while the division above cuts it to -3.
    EXPECT_EQ(BigInteger(-7) >> 1, -4);
    // A negative count shifts the other way.
    EXPECT_EQ(BigInteger(-7) << -1, -4);
    // Negative numbers act as endless two's complement: ...11110 & 111 is 110, or 6.
    EXPECT_EQ(BigInteger(-2) & 7, 6);
    EXPECT_THROW(BigInteger(1) / 0, Base::DivideByZeroError);
    // INT32_MIN has no positive counterpart to shift by.
    EXPECT_THROW(BigInteger(1) >> INT32_MIN, Base::OverflowError);
    EXPECT_THROW(BigInteger::Pow(3, INT32_MAX), Base::OverflowError);
}

TEST(BigInteger, ConvertsOnlyWhatFits) {
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_THROW(BigInteger(UINT64_MAX).ToInt64(), Base::OverflowError);
    EXPECT_THROW((BigInteger(INT32_MIN) - 1).ToInt32(), Base::OverflowError);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_THROW(BigInteger(std::nan("")), Base::OverflowError);

    const BigInteger huge = BigInteger::Pow(10, 400);
    // A double ends near 1.8e308, so 10^400 becomes infinite instead of throwing, yet its
    // logarithm is still found.
    EXPECT_EQ((-huge).ToDouble(), -HUGE_VAL);
    EXPECT_DOUBLE_EQ(BigInteger::Log10(huge), 400);
}

TEST(BigInteger, ParsesPlainDigitsOnly) {
    EXPECT_EQ(BigInteger::Parse(" -0123456789012345678901234567890\n").ToString(), "-123456789012345678901234567890");
    EXPECT_EQ(BigInteger::Parse("+7"), 7);
    for (const char* text : {"", " ", "-", "--1", "1 2", "1.0", "0x1F"})
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
}

}  // namespace
