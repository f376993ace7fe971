#include "Base/Errors.h"
#include "Base/Reflection/Json.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Online/PromoCodes/BackendPromoCodesService.h"
#include "Game/Online/PromoCodes/PromoCodeContent.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Base::DateTime;

// The mail shows from the day of redeeming and ends at the midnight that begins the day its delay reaches, whatever
// the hour: so a code redeemed late in the evening with a delay of a day and a half ends two days on.
TEST(PromoCodes, TheMailOfACodeRunsFromTodayToTheMidnightItsDelayReaches) {
    const auto content = Base::FromJson<PromoCodeContent>(
        R"({"m_PromoCodeId": "stardust", "m_MinRequiredVersion": "1.2.0", "m_RawMetaRewards": [{"type": 0, "amount": 100}]})");
    const MailRawStruct mail = BackendPromoCodesService::GenerateRawMail(content, DateTime(2027, 1, 4, 15, 0, 0));
    EXPECT_EQ(mail.ID, "PromoCode_STARDUST");
    EXPECT_EQ(mail.title, "You Claimed A Promo Code!");
    EXPECT_EQ(mail.content, "Here are your rewards!");
    EXPECT_EQ(mail.fromDate.date, (std::vector<int>{2027, 1, 4}));
    EXPECT_EQ(mail.expirationDate.date, (std::vector<int>{2027, 1, 11}));
    EXPECT_EQ(mail.giftClaimRequiredVersion, "1.2.0");
    ASSERT_EQ(mail.rawGifts.size(), 1u);
    EXPECT_EQ(mail.rawGifts[0].amount, 100);

    PromoCodeContent late = content;
    late.m_MailExpirationDelay = 129'600;
    EXPECT_EQ(BackendPromoCodesService::GenerateRawMail(late, DateTime(2027, 12, 31, 23, 30, 0)).expirationDate.date,
              (std::vector<int>{2028, 1, 2}));
}

TEST(PromoCodes, AnIdIsUpperCasedInEveryScriptAndADateThatIsNoneIsRefused) {
    PromoCodeContent content;
    EXPECT_FALSE(content.HasValidPromoCodeId());
    EXPECT_EQ(content.GetFormattedPromoCodeId(), "");
    content.m_PromoCodeId = "étoile";
    EXPECT_EQ(content.GetFormattedPromoCodeId(), "ÉTOILE");
    EXPECT_TRUE(content.HasUnlimitedClaims());

    content.m_AvailabilityStartDate = "2027-01-04";
    EXPECT_EQ(content.GetAvailabilityStartDate(), DateTime(2027, 1, 4));
    content.m_AvailabilityEndDate = "soon";
    EXPECT_THROW(
        {
            try {
                content.GetAvailabilityEndDate();
            } catch (const Base::FormatError& error) {
                EXPECT_STREQ(error.what(), "Unable to parse DateTime 'soon'.");
                throw;
            }
        },
        Base::FormatError);
}

}  // namespace
}  // namespace Game
