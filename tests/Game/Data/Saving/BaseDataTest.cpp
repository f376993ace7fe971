/*
 * Checks how saved values become typed ones and are written back: casts of variants, dates in
 * several layouts, records split by slashes, and arrays and lists split by commas. Reading is
 * lenient, so a bad field mostly gives way to a fallback and the rest of the text still counts.
 * Arrays keep positions and fill up to a size, while lists drop what they cannot read. The last
 * test reads text made of name=value lines.
 */
#include "Game/Data/Saving/BaseData.h"

#include "Game/Data/Saving/LegacyText.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Game::BaseData {
namespace {

using Base::DateTime;
using testing::ElementsAre;

enum class Fruit { Apple, Pear };

TEST(BaseData, CastsValuesOrFallsBack) {
    // No case expects -99 as a real result, so a fallback cannot pass for a cast. Null is no
    // failure: it casts to 0.
    constexpr int kFallback = -99;
    const std::pair<Base::Variant, int> cases[] = {{nullptr, 0},           {true, 1},
                                                   {" 42 ", 42},           {int64_t{INT32_MIN}, INT32_MIN},
                                                   {"4.5", kFallback},     {7.0, 7},
                                                   {"", kFallback},        {int64_t{INT32_MAX} + 1, kFallback},
                                                   {NAN, kFallback},       {"2147483648", kFallback},
                                                   {DateTime(), kFallback}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TryCastInt32(value, kFallback), expected) << value;

    // Text and plain integers are not converted here: "True" and the int 5 both give the fallback.
    EXPECT_FALSE(TryCastBool("True", false));
    EXPECT_FALSE(TryCastBool(false, true));
    EXPECT_EQ(TryCastBigInt(5, 9), 9);
    EXPECT_EQ(TryCastBigInt(Base::BigInteger(5), 9), 5);
}

TEST(BaseData, ReadsTheDatesOfOtherLocales) {
    const DateTime date(2026, 12, 31, 23, 5, 9);
    for (const char* text : {"12/31/2026 23:05:09", "12/31/2026 11:05:09 PM", "31/12/2026 23:05:09",
                             "31.12.2026 23:05:09", "31-12-2026 23:05:09", "2026-12-31 23:05:09"})
        EXPECT_EQ(TryParseDateTime(text), date) << text;
    // Where both readings are possible, slashes put the month first and dots the day: 3 February,
    // then 2 March. 31/12 above can only be day first, and 31/31 fits neither.
    EXPECT_EQ(TryParseDateTime("02/03/2026 00:00:00"), DateTime(2026, 2, 3));
    EXPECT_EQ(TryParseDateTime("02.03.2026 00:00:00"), DateTime(2026, 3, 2));
    EXPECT_EQ(TryParseDateTime("31/31/2026"), dateTimeReset);
    EXPECT_EQ(TryParseSimpleDateTime("", date), date);
}

TEST(BaseData, RecordsReadLenientlyAndWriteOneForm) {
    EXPECT_EQ(PetInfo::Parse("7/3/12/true/FALSE/extra").ToString(), "7/3/12/True/False");
    EXPECT_EQ(PetInfo::Parse("x/3/4/yes/True"), (PetInfo{0, 3, 4, false, true}));
    EXPECT_EQ(DailyDealInfo::Parse("5/20/150/True"), (DailyDealInfo{5, 20, 150, true, false}));
    EXPECT_EQ(DailyDealInfo::Parse("5/1/9/False/True").ToString(), "5/1/9/False/True");
    EXPECT_EQ(MailInfo::Parse("welcome_01").ToString(), "welcome_01/False/False");
    EXPECT_EQ(MailInfo::Parse("//True"), (MailInfo{"", false, true}));
    EXPECT_EQ(DailyMissionData::Parse("").ToString(), "-1/False");
    // Text that cannot be read still gives a valid deal, but -1 in the third field does not.
    EXPECT_TRUE(DailyDealInfo::Parse("damaged").IsValid());
    EXPECT_FALSE(DailyDealInfo::Parse("5/1/-1").IsValid());
    EXPECT_FALSE(DailyDealInfo::CreateInvalidDailyDeal().IsValid());
}

TEST(BaseData, ArraysTakeTheSizeAskedFor) {
    // The bad "x" takes the fallback in its own place, so 3 keeps index 2, and two more fallbacks
    // fill up to five.
    EXPECT_THAT(TryParseIntArray("1,x,3", 5, 7), ElementsAre(1, 7, 3, 7, 7));
    EXPECT_THAT(TryParseIntArray("1,2", -1, 7), ElementsAre());
    EXPECT_EQ(GetSerializedArray(TryParseBoolArray("true,no,True,True", 3)), "True,False,True");
    // The filler depends on the type: a pet gets its own index, a deal 0 and a mission -1.
    EXPECT_THAT(TryParsePetInfoArray("", 3), ElementsAre(PetInfo{0}, PetInfo{1}, PetInfo{2}));
    EXPECT_THAT(TryParseDailyDealInfoArray("-1", 2), ElementsAre(DailyDealInfo{-1}, DailyDealInfo{0}));
    EXPECT_EQ(GetSerializedArray(TryParseDailyMissionDataArray("5/True", 2)), "5/True,-1/False");

    // An array that is already typed keeps its three elements although two were asked for; a
    // shorter one is filled up.
    EXPECT_THAT(TryCastIntArray(std::vector{1, 2, 3}, 2), ElementsAre(1, 2, 3));
    EXPECT_EQ(GetSerializedArray(TryCastDailyMissionDataArray(std::vector<DailyMissionData>{{5}}, 2)),
              "5/False,-1/False");
    EXPECT_EQ(GetSerializedArray(TryCastDailyMissionDataArray(5, 1)), "0/False");
}

TEST(BaseData, ListsSkipWhatTheyCannotRead) {
    EXPECT_THAT(TryParseIntList("1,x,,3"), ElementsAre(1, 3));
    EXPECT_THAT(TryParseStringList(""), ElementsAre());
    // Empty text is one default mail here, unlike the empty list of strings above.
    EXPECT_THAT(TryParseMailInfoList(""), ElementsAre(MailInfo{}));
    // "Plum" is dropped, and "0" is read as the number of Apple.
    EXPECT_EQ(GetSerializedList(TryParseList("Pear,Plum,0", Base::TryParseEnum<Fruit>)), "Pear,Apple");

    EXPECT_EQ(GetJsonList(TryParseJsonList<int>(" ")), "[]");
    EXPECT_EQ(GetJsonList(TryParseJsonList<int>("[1, 2]")), "[1,2]");
    Testing::ExpectError("Cannot read a saved list");
    EXPECT_THAT(TryParseJsonList<int>("[1, 2"), ElementsAre());
}

TEST(BaseData, ANameWithASeparatorIsRefused) {
    CompanionsLoadout loadout;
    EXPECT_TRUE(loadout.SetLoadoutName("Team"));
    // A slash parts the fields of a record and a comma the records, so neither may stand in a
    // name. A refusal keeps the earlier name.
    EXPECT_FALSE(loadout.SetLoadoutName("a/b"));
    EXPECT_FALSE(loadout.SetLoadoutName("a,b"));
    EXPECT_EQ(loadout.LoadoutName(), "Team");
}

TEST(LegacyText, TheFirstLineOfExactlyThatNameCounts) {
    // The byte order mark is skipped, and \r\n, \r and \n each end a line. For "gold", the lines
    // "golden", "Gold" and the one without "=" do not match; "gold=12=3" does, and its value ends
    // at the second "=".
    const auto lines = SplitLines("\xEF\xBB\xBF"
                                  "first=1\r\ngolden=1\rGold=2\ngold\ngold=12=3\ngold=4\nlist=1,x");
    EXPECT_EQ(CheckLoadString("first", lines, "none"), "1");
    EXPECT_EQ(CheckLoadBigInteger("gold", lines, 0), 12);
    EXPECT_EQ(CheckLoadString("gol", lines, "none"), "none");
    EXPECT_THAT(CheckLoadIntArray("list", 3, lines, 7), ElementsAre(1, 7, 7));
    // A missing line gives zeros, not the fallback 7 that fills a line which is there but short.
    EXPECT_THAT(CheckLoadIntArray("missing", 2, lines, 7), ElementsAre(0, 0));
    EXPECT_THAT(CheckLoadPetInfoArray("first", 3, lines), ElementsAre(PetInfo{1}, PetInfo{0}, PetInfo{0}));

    std::string text;
    WriteArray(text, "some", std::vector{1, 2});
    WriteArray(text, "none", std::vector<int>());
    EXPECT_EQ(text, "some=1,2\nnone=?\n");
}

}  // namespace
}  // namespace Game::BaseData
