/*
 * Checks splitting, replacing, trimming, case changes and encoding conversion of text, then the
 * parsing of numbers and booleans. The cases are mostly edges: empty pieces, malformed bytes and
 * values just beyond a type's range. The TryParse functions answer with an empty optional on
 * failure, while ParseDouble throws.
 */
#include "Base/Text.h"

#include "Base/Errors.h"
#include "Base/Parse.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsJoinsAndTrims) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split(",a,,b,", ',', EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(SplitWords("  a\tbc \n"), ElementsAre("a", "bc"));
    // Matches are taken from left to right and the result is not scanned again: aaa becomes a plus
    // the a left over. An empty search text, below, changes nothing.
    EXPECT_EQ(Replace("aaa-a", "aa", "a"), "aa-a");
    EXPECT_EQ(Replace("-a-", "-", "--"), "--a--");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Text, ChangesCaseInEveryScript) {
    // The ß stays, as its capital form would be two letters.
    EXPECT_EQ(ToUpper("éa-жß"), "ÉA-Жß");
    EXPECT_EQ(ToLowerAscii("É@AZ["), "É@az[");
    EXPECT_TRUE(EqualsIgnoreCase("ÉTÉ", "été"));
    EXPECT_FALSE(EqualsIgnoreCase("ab", "AbC"));
}

TEST(Text, ConvertsEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé€😀"), u"aé€😀");
    EXPECT_EQ(FromUtf16(u"aé€😀"), "aé€😀");
    // Each byte of the overlong pair gets its own replacement character, while the cut-off
    // sequence at the end gets a single one.
    EXPECT_EQ(DecodeUtf8("\xC0\x80-\xE2\x82"), U"\uFFFD\uFFFD-\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

TEST(Parse, IsLenientAboutSpaceAndStrictAboutTheRest) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    // The smallest int has no positive counterpart: the same digits without the sign are refused
    // below.
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_EQ(TryParseLong("2147483648"), 2147483648);
    EXPECT_EQ(TryParseFloat("-.5E+1"), -5);
    EXPECT_FALSE(TryParseFloat("1,5"));
    EXPECT_EQ(TryParseBool(" fALSE "), false);
    EXPECT_FALSE(TryParseBool("1").has_value());
    EXPECT_THROW(ParseDouble("x"), FormatError);
}

}  // namespace

}  // namespace Base
