/*
 * Turns raw mails into finished ones and checks what survives: text and gifts through the saved
 * form, dates, the version needed for gifts, and pictures. Creation is the gate: a start day still
 * to come or an impossible date yields no mail, whereas a gift that cannot be paid is dropped on
 * its own. A picture has to be loaded into the raw mail before the mail is created from it.
 */
#include "Game/Meta/Mail/Mail.h"

#include "Base/Base64.h"
#include "Base/Version.h"
#include "Engine/Background.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Meta/Mail/NewsData.h"
#include "Game/Meta/RewardsTest.h"
#include "Services/Http/Http.h"

namespace Game {
namespace {

class MailTest : public RewardsTest {
protected:
    static std::string OnePixel() {
        return Base::Base64::Decode(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
    }

    static std::optional<Mail> MailOf(MailRawStruct raw) { return raw.CreateMailFromRaw(); }

    // The order matters: the load starts as a routine, background work is drained, and three
    // frames give the routine its turns to finish. Only then is the mail made from the same raw
    // data. The mail itself must be valid, since its artwork is read without a check.
    bool GetsPicture(MailRawStruct raw) {
        Saves().StartRoutine(raw.LoadImage());
        Engine::Background::WaitUntilIdle();
        RunFrames(3);
        return static_cast<bool>(raw.CreateMailFromRaw()->artwork);
    }
};

TEST_F(MailTest, TheSavedFormHasNoComma) {
    // The title holds a comma as well as single and repeated @ signs, so whatever stands in for
    // the comma must not be confused with an @ the author typed.
    const MailRawStruct raw{.title = "Hello@, you @@@",
                            .rawGifts = {{.type = RawMetaReward::RewardType::Eggs, .amount = 3, .petId = kRarePet}},
                            .ID = "m1"};
    const std::string saved = raw.ToString();
    EXPECT_EQ(saved.find(','), std::string::npos);

    const Mail mail = MailRawStruct::Parse(saved).value().CreateMailFromRaw().value();
    EXPECT_EQ(mail.title, "Hello@, you @@@");
    // The pet is written by asset name, not by number. Doubled braces are fmt's escape for a
    // single one.
    EXPECT_EQ(mail.gifts.at(0).GetJsonText(),
              fmt::format(R"({{"rewardType":1,"petData":"{}","rewardAmount":3,"eggsProbabilities":null}})",
                          Pet(kRarePet).AssetName()));
    // Each gift is a quoted string inside the array, not a nested object, hence the escaped
    // quotes.
    EXPECT_THAT(mail.GetGiftsJson(), testing::StartsWith(R"(["{\"rewardType\":1,)"));

    EXPECT_FALSE(MailRawStruct::Parse(""));
    Testing::ExpectError("Cannot read a saved mail");
    EXPECT_FALSE(MailRawStruct::Parse(saved.substr(0, 20)));
}

TEST_F(MailTest, ShowsFromItsDayAndCountsDownToItsExpiry) {
    // The fourth is shown and the fifth is not, so a mail appears on its start day itself.
    EXPECT_TRUE(MailOf({.fromDate = {{2027, 1, 4}}}));
    EXPECT_FALSE(MailOf({.fromDate = {{2027, 1, 5}}}));
    // Counted from the fourth, the sixth leaves 2 days and the fifth 1. The expiry day still
    // counts as 1, and a mail past it is still created, with 0 left.
    for (const auto [day, remaining] : {std::pair{6, 2}, {5, 1}, {4, 1}, {3, 0}})
        EXPECT_EQ(MailOf({.expirationDate = {{2027, 1, day}}})->GetRemainingDays(), remaining);
}

TEST_F(MailTest, GiftsMayNeedANewerVersion) {
    // A mail that names no version takes the running one. One that asks for 99.0.0 is still
    // created, and only its gifts are held back.
    EXPECT_EQ(MailOf({})->giftClaimRequiredVersion, Base::Version());
    EXPECT_EQ(MailOf({.giftClaimRequiredVersion = ""})->giftClaimRequiredVersion, "");
    EXPECT_FALSE(MailOf({.giftClaimRequiredVersion = "99.0.0"})->CanClaimGiftsVersion());
}

TEST_F(MailTest, GiftsThatCannotBePaidAreLeftOutWhenTheMailIsMade) {
    using Type = RawMetaReward::RewardType;
    Testing::ExpectError("pet 9999 does not exist");
    Testing::ExpectError("its amount -5 is negative");
    // Gifts are judged one by one: of five, the first and the last remain, so index 1 of the mail
    // is the fifth raw gift.
    const Mail mail = MailOf({.rawGifts = {{.type = Type::HardCurrency, .amount = 10},
                                           {.type = Type::Eggs, .amount = 3, .petId = 9999},
                                           {.type = Type::UnlockPet, .petId = 9999},
                                           {.type = Type::HardCurrency, .amount = -5},
                                           {.type = Type::Eggs, .amount = 2, .petId = kRarePet}},
                              .ID = "m"})
                          .value();
    // Stops the test on a wrong size, because the next line indexes the second gift.
    ASSERT_EQ(mail.gifts.size(), 2u);
    EXPECT_EQ(mail.gifts[1].Index(), kRarePet);
}

TEST_F(MailTest, ADayThatDoesNotExistLeavesTheMailOut) {
    Testing::ExpectError("its end date 2027-13-01 names no day");
    Testing::ExpectError("its start date 2027-02-30 names no day");
    // Neither date rolls over into a real one, such as the second of March for the thirtieth of
    // February; the whole mail is left out.
    EXPECT_FALSE(MailOf({.expirationDate = {{2027, 13, 1}}}));
    EXPECT_FALSE(MailOf({.fromDate = {{2027, 2, 30}}}));
}

TEST_F(MailTest, PicturesComeOnlyFromTheAssetsOrTheWeb) {
    EXPECT_TRUE(GetsPicture({.imagePath = "icons/mail"}));
    for (const char* path : {"../icons/mail", "/icons/mail", "icons/nothing"})
        EXPECT_FALSE(GetsPicture({.imagePath = path})) << path;

    // The file holds a readable picture, so the refusal must come from its address. The valid
    // asset path beside it shows that a failed address does not fall back to the asset.
    const auto file = Statistics().SavePath().parent_path() / "picture.png";
    Base::Files::WriteAtomically(file, OnePixel());
    Testing::ExpectError("Cannot fetch the picture");
    EXPECT_FALSE(GetsPicture({.imageUrl = "file://" + file.string(), .imagePath = "icons/mail"}));
}

TEST_F(MailTest, DownloadsItsPictureOnceARun) {
    int requests = 0;
    // Answers at once, and the end of the address picks the answer: "missing" gives a 404, "text"
    // a 200 whose body is no picture, and the rest a picture.
    Services::Http::SetTransport([&requests](const Services::Http::Request& request, const auto& done) {
        ++requests;
        done({.status = request.url.ends_with("missing") ? 404 : 200,
              .body = request.url.ends_with("text") ? "no picture" : OnePixel()});
    });
    const std::string host = "https://example.test";

    EXPECT_TRUE(GetsPicture({.imageUrl = host + "/picture"}));
    // This raw mail is a new object, so the picture is remembered outside it and the count stays
    // at 1.
    EXPECT_TRUE(GetsPicture({.imageUrl = host + "/picture"}));
    EXPECT_EQ(requests, 1);
    Testing::ExpectError("Image downloaded is invalid");
    EXPECT_FALSE(GetsPicture({.imageUrl = host + "/text"}));
    Testing::ExpectError("HTTP 404");
    EXPECT_FALSE(GetsPicture({.imageUrl = host + "/missing"}));
}

TEST_F(MailTest, ReadsNews) {
    const auto news = NewsData::CreateFromJSON(R"({"date_": [2026, 5, 17], "actions": [{"type": 2, "link": "x"}]})");
    EXPECT_EQ(news.actions.at(0).type, NewsData::NewsButtonType::LINK);
    EXPECT_EQ(NewsData::GetDateTimeFromIntArray(news.date_), Base::DateTime(2026, 5, 17));
    // The JSON gives no such date, and the current time stands in. The equality needs a clock that
    // does not move between the two reads.
    EXPECT_EQ(NewsData::GetDateTimeFromIntArray(news.published_date_to_), Engine::Time::Now());
}

}  // namespace
}  // namespace Game
