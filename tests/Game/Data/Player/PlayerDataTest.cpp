/*
 * Drives the profile through its calls and checks the values it holds, the events it sends and the
 * text it would save. Hear() subscribes to an event, and Heard() returns the lines gathered since
 * it was last asked, in the order they came. Saved() gives a single key in its saved form. Several
 * tests first change the shared design records or move the clock, because the profile goes by
 * these when it is called.
 */
#include "Game/Data/Player/ProfileTest.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Meta/Mail/Mail.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"

namespace Game {
namespace {

using testing::ElementsAre;
using PlayerDataTest = ProfileTest;

TEST_F(PlayerDataTest, GoldAndShardsStopAtZero) {
    Hear(PlayerData::onGoldChanged, "gold");
    Hear(PlayerData::onGoldAdded, "added");
    Hear(PlayerData::onGoldSpent, "spent");
    Hear(PlayerData::onShardsChanged, "shards");
    // A negative amount of gold is refused with an error and zero passes in silence; neither sends
    // an event.
    Testing::ExpectError("Tried to add negative amount of gold.");
    Testing::ExpectError("Tried to spend negative amount of gold.");
    Player().AddGold(0);
    Player().AddGold(-5);
    Player().SpendGold(-5);
    Player().AddShards(0);
    EXPECT_EQ(Heard(), Lines());

    // Spending 50 is heard as a new balance but not as spent, which its false turns off. Spending
    // the balance itself reports 150, not the 0 that it has become. Spending 500 out of nothing
    // stays at 0 and reports the 500 asked for. Shards, unlike gold, accept a negative amount and
    // stop at 0.
    Player().AddGold(200);
    Player().SpendGold(50, false);
    Player().SpendGold(Player().Gold());
    Player().SpendGold(500);
    Player().AddShards(-3);
    EXPECT_THAT(Heard(), ElementsAre("gold 200", "added 200", "gold 150", "gold 0", "spent 150", "gold 0", "spent 500",
                                     "shards 0"));
}

TEST_F(PlayerDataTest, DiamondsReportTheChangeAskedForAndCountWhatCameIn) {
    Player().SetDiamonds(10);
    Player().SetLifetimeDiamonds(10);
    Hear(PlayerData::onDiamondsChanged, "diamonds");
    Hear(PlayerData::onDiamondsChangedAnalytics, "analytics");
    Hear(PlayerData::onDiamondsSpent, "spent");
    Hear(PlayerData::onYoutubeRewardClaimed, "claimed");

    // 10 - 30 stops at 0, yet the events carry the full 30 that was asked for.
    Player().SpendDiamonds(30, "shop", "refresh");
    EXPECT_THAT(Heard(), ElementsAre("diamonds 0", "analytics shop -30 refresh ", "spent 30 shop"));
    // With an empty source no analytics event is sent. The lifetime count goes 10 + 5 + 50 = 65,
    // as the spending before did not lower it.
    Player().AddDiamonds(5, "");
    Player().ClaimYoutubeReward(50);
    EXPECT_THAT(Heard(), ElementsAre("diamonds 5", "diamonds 55", "analytics join_youtube_reward 50  ", "claimed"));
    EXPECT_EQ(Player().LifetimeDiamonds(), 65);

    // 55 and INT_MAX together do not fit into an int, so the balance stays at the highest value
    // instead of wrapping round to a negative one.
    Player().AddDiamonds(INT_MAX, "");
    EXPECT_EQ(Player().Diamonds(), INT_MAX);
}

TEST_F(PlayerDataTest, KeysTesseractsAndEventCurrencyCannotBeOverspent) {
    Hear(PlayerData::onKeys02Spent, "keys");
    Hear(PlayerData::onTesseractsChanged, "tesseracts");
    Player().AddKeys02(2);
    // The first argument picks the kind of key and the second is the number. Asking for 3 out of 2
    // throws and takes nothing, so spending 2 still works below. There is no kind 4, which is an
    // error even for 0 keys.
    EXPECT_THROW(Player().SpendKeys(2, 3), Base::Error);
    EXPECT_THROW(Player().SpendKeys(4, 0), Base::RangeError);
    Player().SpendKeys(2, 2);
    Player().AddTesseracts(30);
    // The true keeps this change unannounced. 30 - 10 leaves 20, which is why 21 throws, and the
    // next balance heard is 25. The lifetime count is 30 + 5 = 35.
    Player().SpendTesseracts(10, true);
    EXPECT_THROW(Player().SpendTesseracts(21), Base::RangeError);
    Player().AddTesseracts(5);
    EXPECT_THAT(Heard(), ElementsAre("keys 2", "tesseracts 30", "tesseracts 25"));
    EXPECT_EQ(Player().LifetimeTesseracts(), 35);

    Testing::ExpectError("Tried to use 100 diamonds out of 99.");
    // Too few diamonds give a logged error and a result of 0 here, not an exception. Nothing is
    // taken for the failed purchase, as the 99 - 90 = 9 at the end shows.
    Player().SetDiamonds(99);
    EXPECT_EQ(Player().PurchaseTLECurrencyWithDiamonds(100, "event"), 0);
    const int worth = DesignData().GetTLEParametersData()->ConvertDiamondsIntoTLECurrency(90);
    EXPECT_EQ(Player().PurchaseTLECurrencyWithDiamonds(90, "event"), worth);
    EXPECT_EQ(Player().TLECurrency(), worth);
    EXPECT_EQ(Player().Diamonds(), 9);
}

TEST_F(PlayerDataTest, PowerUpsAreLevelledByIndexAndStoredByID) {
    Lines upgrades;
    PlayerStat::onPlayerStatUpgraded.Add(
        &listener, [&](const PlayerStat&, int, bool, const std::string& source) { upgrades.push_back(source); });
    // -1 and 5 lie outside the range and are passed over. Index 4 is the fifth power-up, hence the
    // 5 in the source that is heard, and its level goes from 1 to 2.
    for (int index : {-1, 4, 5})
        Player().IncreasePowerUpLevel(index);
    EXPECT_THAT(upgrades, ElementsAre("powerup_5_power"));
    EXPECT_EQ(Player().PowerUp5PowerValue()->Level(), 2);

    const PowerUpSavableData unlocked{.ID = 2, .IsUnlocked = true};
    Player().SetPowerUpSavableData({.ID = 2});
    // Power-up 1 has not been stored yet, so the getter gives a blank record with that ID. Storing
    // 2 again then replaces the first entry where it stands and adds no third.
    Player().SetPowerUpSavableData(Player().GetPowerUpSavableData(1));
    Player().SetPowerUpSavableData(unlocked);
    EXPECT_THAT(Player().PowerUpsSavableData(), ElementsAre(unlocked, PowerUpSavableData{.ID = 1}));
}

TEST_F(PlayerDataTest, AdvertsAreCountedByTheDay) {
    for (int day = 0; day < 2; ++day) {
        for (int advert = 0; advert < 2; ++advert) {
            Player().SkippedCooldownWithAd();
            Player().CollectFreeDiamondsOffer(25);
        }
        // On the second day this would be 4 if the count ran on from the day before.
        EXPECT_EQ(Player().GetPowerUpsAdsWatchedToday(), 2);
        EXPECT_EQ(Player().GetFreeDiamondsOfferAdsWatchedToday(), 2);
        PassHours(24);
    }
    EXPECT_EQ(Player().GetPowerUpsAdsWatchedToday(), 0);
    EXPECT_EQ(Player().GetFreeDiamondsOfferAdsWatchedToday(), 0);
    // The daily counts start again, but the diamonds of all four offers stay: 4 * 25 = 100.
    EXPECT_EQ(Player().Diamonds(), Parameters().startDiamonds + 100);
}

TEST_F(PlayerDataTest, SlotsAnnounceOnlyAChangedLock) {
    Hear(PlayerData::onPetSlotUnlocked, "slot");
    // The slot is locked from the start, so this is silent, as is the second unlocking. Despite
    // its name the event is also sent for locking, which makes two lines for slot 3. Restoring a
    // slot sends none.
    Player().LockPetSlot(3);
    Player().UnlockPetSlot(3);
    Player().UnlockPetSlot(3);
    Player().LockPetSlot(3);
    Player().RestorePetSlot(7, 4);
    Player().RestorePetSlot(kNoPet, 0);
    EXPECT_THAT(Heard(), ElementsAre("slot 3", "slot 3"));
    EXPECT_EQ(Player().GetSlotIndexOfPetID(7), 4);
    EXPECT_EQ(Player().GetNbPetSlotsUnlocked(), 1);
    // Indexes count from 0, so the count itself is already one too high.
    EXPECT_THROW(Player().SetCurrentLoadoutIndex(Parameters().companionsLoadoutsCount), Base::RangeError);
}

// A pet placed by a popup over the world, a pack or the tutorial is in the loadout as much as one placed on the pets
// page, or a switch to another loadout and back would lose it.
TEST_F(PlayerDataTest, TheLoadoutInUseIsTheDeck) {
    // A loadout is saved as its name, empty at first, and the pet IDs of its eight slots, with -1
    // for an empty one. Commas separate the loadouts.
    const auto loadouts = [] { return Saved("companionsLoadouts").ToString(); };
    const std::string empty = "/-1/-1/-1/-1/-1/-1/-1/-1";
    Pet(3).Unlock();
    Pet(3).AddToDeck();
    EXPECT_EQ(loadouts(), "/3/-1/-1/-1/-1/-1/-1/-1," + empty + "," + empty);
    Player().UnlockPetSlot(1);
    // From here on the deck stands for the second loadout, which is empty. Taking pet 3 out of the
    // deck must therefore leave it in the first.
    Player().SetCurrentLoadoutIndex(1);
    EXPECT_EQ(loadouts(), "/3/-1/-1/-1/-1/-1/-1/-1," + empty + "," + empty);
    Pet(3).RemoveFromDeck();
    EXPECT_EQ(loadouts(), "/3/-1/-1/-1/-1/-1/-1/-1," + empty + "," + empty);
    // The refusal has to come before anything is written, so the loadouts read the same
    // afterwards.
    EXPECT_THROW(Player().SetPetIDInDeckSlot(5, 2), Base::Error);
    EXPECT_EQ(loadouts(), "/3/-1/-1/-1/-1/-1/-1/-1," + empty + "," + empty);

    // A save whose loadout missed the deck loads with the deck in it; the other loadouts are kept.
    Player().ApplyLoadedData(SaveDictionary{{"petDeck", "-1#True,5#True,-1#False,-1#False,-1#False,-1#False,-1#False,"
                                                        "-1#False"},
                                            {"companionsLoadouts", "A/7/-1/-1/-1/-1/-1/-1/-1,B/7/-1/-1/-1/-1/-1/-1/-1"},
                                            {"currentCompanionLoadoutIndex", 1}});
    // B is in use and takes over the deck, so its 7 gives way to -1/5. A keeps its 7, and the
    // third loadout, which the save lacks, is added as an empty one.
    EXPECT_EQ(loadouts(), "A/7/-1/-1/-1/-1/-1/-1/-1,B/-1/5/-1/-1/-1/-1/-1/-1," + empty);
}

TEST_F(PlayerDataTest, AnOwnedOfferIsListedOnceUnderItsExactCode) {
    Player().SetGoldenGiftBox(true);
    Player().SetGoldenGiftBox(true);
    Player().SetBoosterPack00Purchased(true);
    EXPECT_EQ(Saved("purchasedOneTimeOffers"), "GOLDEN_GIFT_BOX,STARTER_PACK_GHOST");
    EXPECT_TRUE(Player().OneTimePurchaseItemPurchased("GOLDEN_GIFT_BOX"));
    // STARTER_PACK is the beginning of the listed STARTER_PACK_GHOST, so a mere search for the
    // text in the list would find it.
    EXPECT_FALSE(Player().OneTimePurchaseItemPurchased("STARTER_PACK"));
    EXPECT_TRUE(Player().IsBoosterPackPurchased(0));
    EXPECT_THROW(Player().IsBoosterPackPurchased(3), Base::RangeError);
    Player().SetGoldenGiftBox(false);
    EXPECT_EQ(Saved("purchasedOneTimeOffers"), "STARTER_PACK_GHOST");
}

TEST_F(PlayerDataTest, TheStarterPacksWindowOpensWhenItIsFirstShown) {
    Parameters().nbHoursToBuyTimeLimitedStarterPack = 24;
    const auto hoursLeft = [] { return Player().GetRemainingTimeToBuyTimeLimitedStarterPack().TotalHours(); };
    PassHours(100);
    // The 100 hours do not count, as the window has not opened yet. The first showing opens it,
    // and showing the pack again 20 hours later does not start it over: 24 - 20 = 4. Another 5
    // hours would make -1, which is held at 0.
    EXPECT_EQ(hoursLeft(), 24);
    Player().SetTimeLimitedStarterPackShown(true);
    PassHours(20);
    Player().SetTimeLimitedStarterPackShown(true);
    EXPECT_EQ(hoursLeft(), 4);
    EXPECT_TRUE(Player().CanPurchaseTimeLimitedStarterPack());
    PassHours(5);
    EXPECT_EQ(hoursLeft(), 0);
    EXPECT_FALSE(Player().CanPurchaseTimeLimitedStarterPack());

    Player().Cheat_SetTimeLimitedStarterPackRemainingTime(3600);
    EXPECT_EQ(hoursLeft(), 1);
    for (int slot = 0; slot < PetDeck::kNbSlots; ++slot)
        Player().UnlockPetSlot(slot);
    // An hour is left, but with the slots of the deck unlocked the pack can no longer be bought.
    EXPECT_FALSE(Player().CanPurchaseTimeLimitedStarterPack());

    // A point counts as seen when a recorded one is as late or later: {1, 9} comes before {2, 4},
    // and {2, 5} after it.
    Player().AddTimeLimitedStarterPackSeenAtPrestigeTierCount({2, 4});
    EXPECT_TRUE(Player().PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount({1, 9}));
    EXPECT_FALSE(Player().PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount({2, 5}));
}

TEST_F(PlayerDataTest, TheCalendarWrapsAndNoticesAPetThatItShouldHaveGiven) {
    const auto calendar = DesignData().GetDailyConnectionRewardData();
    const auto dayOf = [](int petID) {
        return DailyConnectionRewardData{{MetaReward(MetaRewardType::UnlockPet, Pet(petID), 1)}};
    };
    // Three opening days are followed by a cycle of three that repeats. Pet 1 belongs to the last
    // opening day and pet 2 to the first day of the cycle.
    calendar->initialDailyConnectionRewardDatas = {{}, {}, dayOf(1)};
    calendar->cycleDailyConnectionRewardDatas = {dayOf(2), {}, {}};
    Hear(PlayerData::onCalendarReset, "reset");

    std::string days;
    for (int day = 1; day <= 7; ++day) {
        Player().SetDailyRewardCollected(true);
        Player().IncreaseDailyConnections();
        EXPECT_FALSE(Player().DailyRewardCollected());
        // The mark means that a pet of a past day is not owned. Day 4 misses pet 1, which is
        // unlocked right after; days 5 and 6 miss pet 2. Day 7 is the first of a new cycle, where
        // pet 2 is due again and not yet missed.
        days += fmt::format("{}{} ", Player().GetCurrentDailyRewardIndex(),
                            Player().IsMissingSomeDailyRewards() ? "!" : "");
        if (day == 4)
            Pet(1).Unlock();
    }
    EXPECT_EQ(days, "0 1 2 0! 1! 2! 0 ");
    EXPECT_THAT(Heard(), ElementsAre("reset"));
}

TEST_F(PlayerDataTest, MilestonesArePaidOnceEvenAcrossACrash) {
    auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
    milestones.assign(4, {});
    for (int i = 0; i < 4; ++i) {
        milestones[i].tier = 10 * (i + 1);
        // The amounts are 1, 2, 4 and 8, so the sum of the keys tells which milestones were paid.
        milestones[i].rewards = {MetaReward(MetaRewardType::Keys01, 1 << i)};
    }
    // Marks tier 10 as claimed without paying its key, and the lower 5 does not take that back.
    Player().SafeSetHighestMetagoalRewardTierClaimed(10);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    ReachTier(30);
    EXPECT_TRUE(Player().AnyMetagoalRewardClaimable());
    // This is the milestone of tier 40, the next one still to be reached, and not one of the two
    // that wait at 20 and 30.
    EXPECT_EQ(Player().GetFirstNextClaimableMetagoalReward(), &milestones[3]);

    Player().CollectClaimableMetagoalRewards();
    Player().CollectClaimableMetagoalRewards();
    EXPECT_EQ(Player().GetNbMetagoalRewardsClaimed(), 3);
    EXPECT_FALSE(Player().AnyMetagoalRewardClaimable());

    Saves().SaveImmediate();
    Boot();
    // 2 for tier 20 and 4 for tier 30, each paid once in spite of the second call and the restart.
    EXPECT_EQ(Player().Keys01(), 2 + 4);
    EXPECT_EQ(Player().HighestMetagoalRewardTierClaimed(), 30);
}

TEST_F(PlayerDataTest, MailIsMarkedByIDAndIDsThatWouldBreakTheSaveAreRefused) {
    // Empties mailInfos, which otherwise starts as /False/False, so the text at the end holds just
    // the two mails.
    Player().DeleteData(false);
    const Mail note{.ID = "note"};
    const Mail gift{.ID = "gift", .gifts = {MetaReward(MetaRewardType::Keys01, 1)}};
    // A mail without gifts counts as claimed from the start.
    EXPECT_TRUE(Player().MailGiftsClaimed(note));
    EXPECT_FALSE(Player().MailGiftsClaimed(gift));
    Player().SetMailChecked(note);
    Player().SetMailChecked(note);
    // Claiming the gifts also marks the mail as checked, hence gift/True/True below.
    Player().SetMailGiftsClaimed(gift);
    EXPECT_TRUE(Player().MailGiftsClaimed(gift));

    // In the save a comma separates the entries and a slash the fields of one, so an ID that holds
    // either would be read back as something else.
    EXPECT_FALSE(Player().SetMailChecked({.ID = "a,b"}));
    EXPECT_FALSE(Player().AddClaimedPromoCode("a/b"));
    Player().SetShopPromotionOfferSeen("a,b");
    EXPECT_EQ(Saved("mailInfos"), "note/True/False,gift/True/True");
    EXPECT_EQ(Saved("claimedPromoCodes"), "");
    EXPECT_EQ(Saved("_shopPromotionOffersSeen"), "");
}

}  // namespace
}  // namespace Game
