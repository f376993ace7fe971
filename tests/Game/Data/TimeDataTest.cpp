/*
 * Runs the saved timers against a clock that the tests move by hand with SetNow. Stamping or
 * refreshing calls go through Timers(), then the stamps, countdowns and boost events are compared
 * with exact times. The first two tests pass through SaveAll and Boot, so they cover the written
 * save as well as the values in memory. An unset timer reads as DateTime::MinValue(), which
 * several tests use to mean that something never happened.
 */
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Game/Shop/ShopParameters.h"

namespace Game {
namespace {

using Base::DateTime;
using Base::TimeSpan;
using Engine::Time::SetNow;
using testing::ElementsAre;
using testing::Pair;

using TimeDataTest = SavesTest;

// The time the clock shows when a test begins: stamps taken before any SetNow are compared with
// it.
const DateTime kNine(2027, 1, 4, 9);

TEST_F(TimeDataTest, EveryTimerIsSavedUnderItsOwnKey) {
    SaveDictionary timers = Timers().GetDictionaryToSerialize();
    ASSERT_EQ(timers.size(), 13u);
    // Each timer gets a day of its own, from 5 January for the first to 17 January for the
    // thirteenth. Two timers that shared a key or were swapped on loading would then no longer
    // match.
    for (int day = 1; auto& [key, value] : timers) {
        EXPECT_EQ(value, "01/01/0001 00:00:00");
        value = kNine.AddDays(day++).ToString();
    }
    Timers().ApplyLoadedData(timers);
    SaveAll();
    Boot();
    EXPECT_EQ(Timers().GetDictionaryToSerialize(), timers);
    EXPECT_EQ(Timers().LastConnectionDay().ToString(), timers.At("lastConnectionDay").ToString());

    // A reset does not clear every timer to MinValue: the rare eggs offer is set to the current
    // time instead.
    Timers().DeleteData(false);
    EXPECT_EQ(Timers().LastConnectionDay(), DateTime::MinValue());
    EXPECT_EQ(Timers().ShopFreeRareEggsOfferDateTime(), kNine);
}

TEST_F(TimeDataTest, AnEarlierBuildsTextSaveGivesTheTimersItNames) {
    Timers().RefreshFocusLostDateTime();
    SaveAll();
    // Replaces a save that held a focus stamp with one that names a single timer. The timer left
    // out has to come back as MinValue, not keep the stamp taken above.
    Base::Files::WriteAtomically(Timers().SavePath(), "lastConnectionDay=01/03/2027 00:00:00\r\n");
    Boot();
    EXPECT_EQ(Timers().LastConnectionDay(), DateTime(2027, 1, 3));
    EXPECT_EQ(Timers().FocusLostDateTime(), DateTime::MinValue());
}

TEST_F(TimeDataTest, ABoostStartsExtendsToItsCapAndEnds) {
    TimeData::GetGameParametersData()->tempBoostMaxDuration = 2000;
    Base::Object listener;
    std::vector<std::pair<double, bool>> heard;
    TimeData::onTempBoostGoldDateSet.Add(
        &listener, [&](DateTime end, bool started) { heard.emplace_back((end - kNine).TotalSeconds(), started); });

    for (int i = 0; i < 3; ++i)
        Timers().RefreshTempBoostGoldEndTime();
    // Each refresh adds 900 seconds, and the third would reach 2700 but is held at the cap of
    // 2000. Only the first one reports a start, the others extend a running boost.
    EXPECT_THAT(heard, ElementsAre(Pair(900, true), Pair(1800, false), Pair(2000, false)));
    EXPECT_FALSE(Timers().TempBoostDamageIsEnabled());

    // The end itself is outside the boost: it still runs at 1999 seconds and is over at 2000.
    SetNow(kNine.AddSeconds(1999));
    EXPECT_TRUE(Timers().TempBoostGoldIsEnabled());
    SetNow(kNine.AddSeconds(2000));
    EXPECT_FALSE(Timers().TempBoostGoldIsEnabled());

    // The developer's setting starts afresh, however long the boost still had to run.
    Timers().Cheat_SetTempBoostGoldRemainingTime(5);
    // The clock stands 2000 seconds after kNine and five minutes add 300, which gives 2300.
    EXPECT_EQ(heard.back(), std::pair(2300.0, true));
    EXPECT_EQ(Timers().GetDelayUntilTempBoostGoldEnd(), TimeSpan::FromMinutes(5));
}

TEST_F(TimeDataTest, TheShopStampsGoBackToNever) {
    Timers().PurchaseMade();
    Timers().CustomEggsPromoPackDisplayed();
    EXPECT_EQ(Timers().LastPurchaseTime(), kNine);
    EXPECT_EQ(Timers().LastCustomEggPromoPackDisplayTime(), kNine);
    Timers().ResetPurchaseMadeTime();
    Timers().ResetCustomEggsPromoPackDisplayed();
    EXPECT_EQ(Timers().LastPurchaseTime(), DateTime::MinValue());
    EXPECT_EQ(Timers().LastCustomEggPromoPackDisplayTime(), DateTime::MinValue());
}

TEST_F(TimeDataTest, AClockPutBackShortensTheCountdowns) {
    const TimeSpan longestBoost = TimeSpan::FromSeconds(TimeData::GetGameParametersData()->tempBoostMaxDuration);
    const TimeSpan offerDelay = ShopParameters::Instance()->GetShopFreeRareEggsOfferDelay();
    Timers().StartTempBoostDamageTime();
    Timers().RefreshNextShopFreeRareEggsOfferDateTime();
    // The refresh above concerns the rare eggs; this other eggs offer stays due at once.
    EXPECT_EQ(Timers().GetDelayUntilNextFreeEggsOffer(), TimeSpan::Zero());

    // With the clock 30 days back, end times set at kNine would leave more than 30 days to wait.
    // Both the delays and the dates have to shrink to one full duration counted from the new time.
    const DateTime earlier = kNine.AddDays(-30);
    SetNow(earlier);
    EXPECT_EQ(Timers().GetDelayUntilTempBoostDamageEnd(), longestBoost);
    EXPECT_EQ(Timers().TempBoostDamageLimit(), earlier + longestBoost);
    EXPECT_EQ(Timers().GetDelayUntilNextFreeRareEggsOffer(), offerDelay);
    EXPECT_EQ(Timers().ShopFreeRareEggsOfferDateTime(), earlier + offerDelay);
}

TEST_F(TimeDataTest, TheDailyStampsTurnOverAtMidnight) {
    // The half second leaves 59.5 seconds until midnight, so the countdowns are shown to keep
    // fractions.
    SetNow(DateTime(2027, 1, 4, 23, 59, 0, 500));
    Timers().SetFreeDiamondsOfferAdWatchedNow();
    Timers().SetLastSkipCooldownAdWatchedNow();
    Timers().CatchRatingDateTime();
    Timers().RefreshLastConnectionDayDateTime();
    Timers().RefreshFocusLostDateTime();
    EXPECT_TRUE(Timers().LastSkipCooldownAdWatchedToday());
    EXPECT_FALSE(Timers().RatingDayOK());
    EXPECT_EQ(Timers().GetDelayUntilNextFreeDiamondsOfferAd(), TimeSpan::FromSeconds(59.5));
    EXPECT_EQ(Timers().GetTimeRemainingUntilNextConnectionDay(), TimeSpan::FromSeconds(59.5));

    SetNow(DateTime(2027, 1, 5, 0, 0, 1));
    EXPECT_FALSE(Timers().LastSkipCooldownAdWatchedToday());
    EXPECT_TRUE(Timers().RatingDayOK());
    EXPECT_EQ(Timers().GetDelayUntilNextFreeDiamondsOfferAd(), TimeSpan::Zero());
    EXPECT_EQ(Timers().GetTimeRemainingUntilNextConnectionDay(), TimeSpan::Zero());
    // The real gap is 60.5 seconds, while the expected answer is the whole number 61.
    EXPECT_EQ(Timers().GetSecondsSinceFocusLost(), 61);
    // Counted from the midnight that began 4 January, not from the moment of the stamp: 86,400
    // seconds of that day and one more.
    EXPECT_EQ(Timers().GetSecondsSinceLastConnectionDay(), 86'401);
}

}  // namespace
}  // namespace Game
