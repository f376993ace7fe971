/*
 * Runs purchases through the shop and reads the result from the player's profile and the shop's
 * events. ShopTest covers both ways in: ProcessPurchase, which answers whether the store may stop
 * asking, and RequestStoreOffer, which queues what the tutorial still holds back.
 * ScheduledOffersTest publishes content and moves the clock, because an offer's window is judged
 * at the moment of asking, not when the content arrives.
 */
#include "Game/Shop/Shop.h"

#include "Engine/Time.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/HandFedContent.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Support/Base/ExpectedLog.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using enum OfferShortcode;
using Base::DateTime;
using Base::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Begins past the tutorial, since the shop holds grants back early in it; a test of that sets the
// state back itself. The listeners count purchases and keep the delivered codes in order.
struct ShopTest : GameTest {
    ShopTest() {
        SkipTutorial();
        Shop::onAnyPurchase.Add(&listener, [this] { ++purchases; });
        Shop::onStoreOfferDelivered.Add(&listener, [this](OfferShortcode code) { delivered.push_back(code); });
    }

    static Shop& TheShop() { return *Shop::Instance(); }
    // False asks the store to come back with the purchase later. True closes it, whether something
    // was granted, was owned already or can never be granted. Diamond packs pass false for
    // oneTime, as they can be bought again.
    static bool Grant(std::string code, bool oneTime = true) {
        return TheShop().ProcessPurchase({.shortCode = std::move(code), .isOneTimeOffer = oneTime, .orderId = "t-1"});
    }

    int purchases = 0;
    std::vector<OfferShortcode> delivered;
};

TEST_F(ShopTest, AGrantWaitsForTheTutorialAndIsNeverDoubled) {
    // Grants still wait in UpgradeCompanion and pass in ReachTier4, so the tutorial need not be
    // complete. A refused grant has to leave the profile untouched, or the store's next try would
    // pay a second time.
    Player().SetFTUEState(static_cast<int>(FTUEState::UpgradeCompanion));
    const int diamonds = Player().Diamonds();
    EXPECT_FALSE(Grant("DIAMOND_PACK_2", false));
    EXPECT_FALSE(Grant("REMOVE_ADS"));
    EXPECT_EQ(Player().Diamonds(), diamonds);
    EXPECT_FALSE(Player().AdsRemoved());

    Player().SetFTUEState(static_cast<int>(FTUEState::ReachTier4));
    const int pack = Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_2);
    EXPECT_TRUE(Grant("DIAMOND_PACK_2", false));
    EXPECT_TRUE(Grant("DIAMOND_PACK_2", false));
    EXPECT_EQ(Player().Diamonds(), diamonds + 2 * pack);

    // Owned, unknown, misspelt, lower-case, numeric or missing: nothing more, and "stop asking".
    for (const char* code : {"REMOVE_ADS", "REMOVE_ADS", "REMOVE_AD", "remove_ads", "0", "", "VIP_PACK"})
        EXPECT_TRUE(Grant(code)) << code;
    EXPECT_TRUE(Player().AdsRemoved());
    EXPECT_EQ(Player().Diamonds(), diamonds + 2 * pack);
}

TEST_F(ShopTest, EachVipBundleGrantsItsPartsAndOnlyThose) {
    struct Case {
        OfferShortcode code;
        bool ads, giftBoxes, eggs;
    };
    // The flags say which of the three parts a code has to set. TESSERACTS_DOUBLED sets none of
    // them; its own effect is checked after the loop, on a flag that no round clears.
    for (const auto [code, ads, giftBoxes, eggs] : {
             Case{VIP_PACK_AR_GB_ED, true, true, true},
             Case{VIP_PACK_GB_ED_DISCOUNT, false, true, true},
             Case{VIP_PACK_AR_ED, true, false, true},
             Case{VIP_PACK_AR_GB_DISCOUNT, true, true, false},
             Case{GOLDEN_GIFT_BOX, false, true, false},
             Case{TESSERACTS_DOUBLED, false, false, false},
         }) {
        SCOPED_TRACE(Base::EnumName(code));
        // Both the purchase records and the flags are cleared, so a flag that is true after the
        // grant comes from this case. With a record left over from an earlier round, a part could
        // count as owned.
        for (OfferShortcode owned : {REMOVE_ADS, GOLDEN_GIFT_BOX, EGGS_SPAWN_DOUBLED})
            Player().RemoveOneTimePurchase(owned);
        Player().SetAdsRemoved(false);
        Player().SetGoldenGiftBox(false);
        Player().SetEggSpawnRateDoubled(false);
        EXPECT_TRUE(Grant(Base::EnumName(code)));
        EXPECT_EQ(Player().AdsRemoved(), ads);
        EXPECT_EQ(Player().GoldenGiftBox(), giftBoxes);
        EXPECT_EQ(Player().EggSpawnRateDoubled(), eggs);
    }
    EXPECT_TRUE(Player().TesseractsDoubled());
}

TEST_F(ShopTest, AVipBundleNeedsTwoMissingPartsAndTakesTheDiscountFromTheEventShop) {
    using Params = VIPPackParams;
    // The arguments are ads, egg doubling, gift boxes and then the discount, while the codes name
    // gift boxes before eggs, so the middle two are easily swapped: (true, false, true) gives
    // VIP_PACK_AR_GB.
    EXPECT_EQ(Params(true, true, true, false).GetOfferShortCode(), VIP_PACK_AR_GB_ED);
    EXPECT_EQ(Params(true, true, true, true).GetOfferShortCode(), VIP_PACK_AR_GB_ED_DISCOUNT);
    EXPECT_EQ(Params(true, false, true, false).GetOfferShortCode(), VIP_PACK_AR_GB);
    EXPECT_EQ(Params(true, true, false, true).GetOfferShortCode(), VIP_PACK_AR_ED_DISCOUNT);
    EXPECT_EQ(Params(false, true, true, false).GetOfferShortCode(), VIP_PACK_GB_ED);
    Testing::ExpectError("Unknown VIP Pack");
    // A single part is no bundle and gives no code, and neither do no parts at all, so callers
    // must be ready for an empty optional.
    EXPECT_EQ(Params(false, true, false, true).GetOfferShortCode(), std::nullopt);
    EXPECT_EQ(Params(false, false, false, false).GetOfferShortCode(), std::nullopt);
}

TEST_F(ShopTest, TheStarterPackOpensTheNextSlotAndPlacesItsPetOnce) {
    std::vector<std::pair<int, int>> slotsBought;
    Page_Pets::onPetSlotPurchased.Add(&listener, [&](int slot, int price) { slotsBought.emplace_back(slot, price); });
    // Slots count from 0 and the first is open already, so unlocking 1 and 2 makes three and
    // leaves slot 3 as the next to open.
    for (int slot = 1; slot < 3; ++slot)
        Player().UnlockPetSlot(slot);
    const auto pack = ShopParameters::Instance()->TimeLimitedStarterPackPetRewards();
    const Base::Ref<PetData> pet = pack.GetFirstRewardOfType(MetaRewardType::Eggs)->GetPetData();
    // The pack's own pet goes into the deck first. Were the grant to place it again, it would take
    // slot 1 and the first empty slot would be 2.
    pet->SetUnlocked(true);
    pet->AddToDeck(0);

    EXPECT_TRUE(Grant("STARTER_PACK"));
    EXPECT_THAT(slotsBought, ElementsAre(Pair(3, 0)));
    EXPECT_EQ(Player().GetNbPetSlotsUnlocked(), 4);
    EXPECT_TRUE(Player().TimeLimitedStarterPackPurchased());
    EXPECT_FALSE(Player().CanPurchaseTimeLimitedStarterPack());
    // It stood in the deck already, and the deck takes doubles: it is not put there again.
    EXPECT_EQ(Player().GetSlotIndexOfPetID(pet->ID()), 0);
    EXPECT_EQ(Player().GetFirstEmptySlotInPetDeck(), 1);
}

TEST_F(ShopTest, TheStorePathDeliversOnceTheTutorialAllowsAndReportsIt) {
    Player().SetFTUEState(static_cast<int>(FTUEState::UpgradeCompanion));
    int diamondReports = 0, permanentReports = 0;
    Shop::onAnyDiamondsOfferPurchased.Add(&listener, [&] { ++diamondReports; });
    Shop::onAnyPermanentOfferPurchased.Add(&listener, [&] { ++permanentReports; });
    const int diamonds = Player().Diamonds();

    TheShop().RequestStoreOffer(DIAMOND_PACK_1);
    TheShop().RequestStoreOffer(DIAMOND_PACK_1);  // the one already waiting stands for both presses
    TheShop().RequestStoreOffer(EGGS_SPAWN_DOUBLED);
    EXPECT_EQ(TheShop().PendingRequestCount(), 2);
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(Player().AnyIAPPurchased());

    // The state goes first: the event makes the shop go through its waiting requests, and by then
    // the player must be allowed to receive them.
    Player().SetFTUEState(static_cast<int>(FTUEState::ReachTier4));
    FTUE::onFTUEStateChanged.Raise(FTUEState::ReachTier4);
    EXPECT_EQ(TheShop().PendingRequestCount(), 0);
    EXPECT_EQ(Player().Diamonds(), diamonds + Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_1));
    EXPECT_TRUE(Player().EggSpawnRateDoubled());
    EXPECT_TRUE(Player().AnyIAPPurchased());
    EXPECT_EQ(purchases, 2);
    // The pack raises the diamonds report and the egg doubling the permanent one, while both raise
    // onAnyPurchase, hence the 2 above.
    EXPECT_EQ(diamondReports, 1);
    EXPECT_EQ(permanentReports, 1);
    EXPECT_THAT(delivered, ElementsAre(DIAMOND_PACK_1, EGGS_SPAWN_DOUBLED));
    EXPECT_LE(Engine::Time::UtcNow() - TimeData::Instance()->LastPurchaseTime(), TimeSpan::FromSeconds(1));
}

// During the loot a diamond pack pays its event currency first, with the pack's own origin, and says so; outside it
// pays diamonds alone. Both carry the short code and the order id to the books.
TEST_F(ShopTest, ADiamondPackPaysItsEventCurrencyFirstDuringTheLootAndOnlyThen) {
    // Both kinds of payment go into one list, since two separate lists could not show which came
    // first.
    std::vector<std::string> books;
    PlayerData::onDiamondsChangedAnalytics.Add(
        &listener, [&](const std::string& origin, int amount, const std::string& offer, const std::string& order) {
            books.push_back(fmt::format("diamonds {} {} {} {}", origin, amount, offer, order));
        });
    PlayerData::onTLECurrencyChangedAnalytics.Add(
        &listener, [&](const std::string& origin, int amount, const std::string& offer, const std::string&) {
            books.push_back(fmt::format("currency {} {} [{}]", origin, amount, offer));
        });
    std::vector<std::pair<int, bool>> received;
    Shop::onTLECurrencyReceived.Add(
        &listener, [&](int amount, bool withDiamonds) { received.emplace_back(amount, withDiamonds); });
    TLEParametersData& event = TLEManager::Instance()->GetTLEParametersData();
    // Set on the live event data through the reference, so the currency to expect for pack 3 is
    // known to be 40.
    event.diamondsOffer3TLERewardAmount = 40;
    const int pack = Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_3);
    const std::string diamonds = fmt::format("diamonds shop_hard_currency_offer {} DIAMOND_PACK_3 t-1", pack);

    ASSERT_FALSE(TLEManager::Instance()->TLEisLootActive());
    EXPECT_TRUE(Grant("DIAMOND_PACK_3", false));
    // Taking the list also empties it, so the check during the loot sees the second grant alone.
    EXPECT_THAT(std::exchange(books, {}), ElementsAre(diamonds));
    EXPECT_THAT(received, IsEmpty());

    Player().SetTLEPhase(static_cast<int>(TLEPhase::LOOT));
    ASSERT_TRUE(TLEManager::Instance()->TLEisLootActive());
    const int currency = Player().TLECurrency();
    EXPECT_TRUE(Grant("DIAMOND_PACK_3", false));
    EXPECT_THAT(books, ElementsAre("currency shop_hard_currency_offer_3 40 []", diamonds));
    EXPECT_THAT(received, ElementsAre(Pair(40, true)));
    EXPECT_EQ(Player().TLECurrency(), currency + 40);
}

TEST_F(ShopTest, TheFreeDiamondsOfferAddsTheEventCurrencyOnlyDuringTheLoot) {
    TLEManager::Instance()->GetTLEParametersData().freeDiamondsOfferTLERewardAmount = 15;
    const int diamonds = Player().Diamonds();
    const int currency = Player().TLECurrency();
    Player().CollectFreeDiamondsOffer(20);
    EXPECT_EQ(Player().TLECurrency(), currency);

    Player().SetTLEPhase(static_cast<int>(TLEPhase::LOOT));
    ASSERT_TRUE(TLEManager::Instance()->TLEisLootActive());
    Player().CollectFreeDiamondsOffer(20);
    EXPECT_EQ(Player().TLECurrency(), currency + 15);
    // Both calls pay their 20 diamonds, 40 in all, while only the one during the loot adds the 15.
    EXPECT_EQ(Player().Diamonds(), diamonds + 40);
}

TEST_F(ShopTest, DiamondPacksRiseAndOtherShortCodesAreNoPacks) {
    int previous = 0;
    // The packs are the codes with values 1 to 6, so reordering the enum breaks this. Starting
    // from 0 and asking for strictly more also rules out a first pack of nothing.
    for (int pack = 1; pack <= 6; ++pack) {
        const auto code = static_cast<OfferShortcode>(pack);
        EXPECT_TRUE(Shop::IsValidDiamondsPackOfferShortCode(code));
        EXPECT_GT(Shop::GetDiamondsQuantityForDiamondsPack(code), previous);
        previous = Shop::GetDiamondsQuantityForDiamondsPack(code);
    }
    for (OfferShortcode code : {REMOVE_ADS, STARTER_PACK_GHOST, STARTER_PACK}) {
        EXPECT_FALSE(Shop::IsValidDiamondsPackOfferShortCode(code));
        EXPECT_THROW(Shop::GetDiamondsQuantityForDiamondsPack(code), Base::ArgumentError);
    }
    // Every short code has its button text.
    for (int code = 0; code <= static_cast<int>(STARTER_PACK); ++code) {
        // The loop ends at STARTER_PACK, so a code added after it needs the bound moved. A result
        // that starts with store_price_ is a key for which no text was found.
        const std::string text = Shop::GetPriceText(static_cast<OfferShortcode>(code));
        EXPECT_FALSE(text.starts_with("store_price_")) << text;
    }
}

struct ScheduledOffersTest : EventsTest {
    // The clock is set before the boot, so the shop starts at the fixed time. The member content
    // is ready here although declared below, because member initialisers run before the
    // constructor's body. The listener comes after the boot, so rebuilds leaves out earlier ones.
    ScheduledOffersTest() {
        Engine::Time::SetNow(DateTime(2027, 1, 4, 9, 0, 0));
        BootWith(content);
        Shop::onShopTimeLimitedOffersUpdated.Add(&listener, [this] { ++rebuilds; });
    }

    static Shop& TheShop() { return *Shop::Instance(); }
    // The "s" format carries no zone, so the Z marks the time as UTC, as in 2027-01-04T09:00:00Z.
    // Fractions of a second are lost.
    static std::string At(DateTime utc) { return utc.ToString("s") + "Z"; }

    // Publishes one promotion and runs a few frames, so that the shop has taken it in on return.
    // The text is built from the price, so either one tells a test which promotion it got: 35
    // shows as -35%.
    void PublishPromotion(const std::string& id, const std::string& offer, int price, DateTime start, int64_t seconds,
                          const std::string& minVersion = "") {
        content->Publish("ShopOfferPromotion." + id, {{"m_TLEId", id},
                                                      {"m_PromoName", id},
                                                      {"m_RequiredMinVersion", minVersion},
                                                      {"m_StartTime", At(start)},
                                                      {"m_DurationInSeconds", seconds},
                                                      {"m_OfferName", offer},
                                                      {"m_PromoPrice", price},
                                                      {"m_PromoPercentageOffText", "-" + std::to_string(price) + "%"}});
        RunFrames(3);
    }

    std::shared_ptr<HandFedContent> content = std::make_shared<HandFedContent>();
    int rebuilds = 0;
};

TEST_F(ScheduledOffersTest, AWindowHoldsBothOfItsEnds) {
    const DateTime start = Engine::Time::UtcNow();
    const SimpleTimeLimitedOffer offer("id", "VIPPack", start, start.AddSeconds(10));
    EXPECT_TRUE(offer.IsActive());
    EXPECT_EQ(offer.GetRemainingTime(), TimeSpan::FromSeconds(10));
    // At exactly 10 seconds the end still belongs to the window. One millisecond more closes it,
    // and the remaining time stops at zero instead of turning negative.
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(10));
    EXPECT_TRUE(offer.IsActive());
    Engine::Time::SetNow(Engine::Time::Now().AddMilliseconds(1));
    EXPECT_FALSE(offer.IsActive());
    EXPECT_EQ(offer.GetRemainingTime(), TimeSpan::Zero());
}

TEST_F(ScheduledOffersTest, APromotionLowersItsEggsOfferOnlyWithinItsWindow) {
    const DateTime now = Engine::Time::UtcNow();
    // In seconds from now, "first" runs from -60 to 60, "second" from -60 to 3540 and "later" from
    // 120 to 720. So two are open at the start, and the one at 35 is used although the other costs
    // only 20.
    PublishPromotion("first", "DiamondsToEggs002", 35, now.AddSeconds(-60), 120);
    PublishPromotion("second", "DiamondsToEggs002", 20, now.AddSeconds(-60), 3600);
    PublishPromotion("later", "DiamondsToEggs002", 30, now.AddSeconds(120), 600);
    PublishPromotion("newer", "DiamondsToEggs001", 10, now, 60, "999.0.0");
    EXPECT_GE(rebuilds, 4);

    const int base = Shop::GetShopEggsOfferBaseDiamondsPrice(2);
    EXPECT_TRUE(TheShop().ShopEggsOfferIsInPromo(2));
    EXPECT_EQ(TheShop().GetShopEggsOfferDiamondsPrice(2), 35);  // the first one in wins
    EXPECT_EQ(TheShop().GetShopEggsOfferPromoText(2), "-35%");
    EXPECT_EQ(TheShop().GetShopEggsOfferId(2), "first");
    EXPECT_FALSE(TheShop().ShopEggsOfferIsInPromo(1));  // this app is too old for it
    // Without an active promotion there is no promotional price to return, so callers ask
    // ShopEggsOfferIsInPromo first.
    EXPECT_THROW(TheShop().GetShopEggsOfferPromoDiamondsPrice(1), Base::InvalidOperationError);

    // Windows open and close with the clock, without a rebuild.
    const int rebuildsBefore = rebuilds;
    // At 150 seconds "first" is over while "second" and "later" are open, and the earlier
    // published one wins again, at 20. An ended offer is still found by its id, with no time left.
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(150));
    EXPECT_EQ(TheShop().GetShopEggsOfferDiamondsPrice(2), 20);
    EXPECT_EQ(TheShop().GetShopEggsOfferId(2), "second");
    EXPECT_EQ(TheShop().GetTimeLimitedOfferByOfferId("first")->GetRemainingTime(), TimeSpan::Zero());
    EXPECT_EQ(TheShop().GetAllActiveShopPromotionsOnOffer(OfferName::DiamondsToEggs002).size(), 2);
    EXPECT_EQ(rebuilds, rebuildsBefore);

    // At 7350 seconds all three windows are past, and the price falls back to the base.
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(7200));
    EXPECT_FALSE(TheShop().ShopEggsOfferIsInPromo(2));
    EXPECT_EQ(TheShop().GetShopEggsOfferDiamondsPrice(2), base);
    for (int index : {0, 4}) {
        // The message is checked and not just the type, hence the try block; ADD_FAILURE reports a
        // call that returns instead of throwing.
        try {
            Shop::GetShopEggsOfferName(index);
            ADD_FAILURE() << index;
        } catch (const Base::RangeError& error) {
            EXPECT_EQ(error.what(), fmt::format("Unknown Eggs Offer Index {}.", index));
        }
    }
}

TEST_F(ScheduledOffersTest, OnlyOfferCategoriesBecomeOffersAndALaterContentReplacesInPlace) {
    const DateTime now = Engine::Time::UtcNow();
    EXPECT_FALSE(TheShop().HasActiveFamilyPromotionOnOffer());
    // An event travels through the same content as the offers, but its category is not one of the
    // shop's, so no offer may appear under its id.
    content->Publish("CustomTLEContent.tides", HandFedContent::Event("tides", now, 1, 1, 1));
    content->Publish(
        "TimeLimitedOffer.vip",
        {{"m_TLEId", "vip"}, {"m_TLOName", "VIPPack"}, {"m_StartTime", At(now)}, {"m_DurationInSeconds", 3600}});
    content->Publish("PetFamilyOffer.drakes", {{"m_TLEId", "drakes"},
                                               {"m_TLOName", "Drakes"},
                                               {"m_StartTime", At(now)},
                                               {"m_DurationInSeconds", 3600},
                                               {"m_CommonPrice", 10},
                                               {"m_RarePrice", 20},
                                               {"m_EpicPrice", 40},
                                               {"m_LegendaryPrice", 80},
                                               {"m_Family", "Drake"}});
    RunFrames(3);
    EXPECT_EQ(TheShop().GetTimeLimitedOfferByOfferId("tides"), nullptr);
    ASSERT_EQ(TheShop().GetAllActiveTimeLimitedOffersByType(TLOTypeEnum::SimpleOffer).size(), 1);
    const auto family = TheShop().GetFirstActiveFamilyPromotion();
    ASSERT_NE(family, nullptr);
    EXPECT_TRUE(TheShop().HasActiveFamilyPromotionOnOffer());
    EXPECT_EQ(family->PetFamily(), PetCategory::Drake);

    PetDatas pets;
    for (PetRarity rarity : {PetRarity::Common, PetRarity::Rare, PetRarity::Legendary, PetRarity::Legendary})
        pets.push_back(PetsList::Instance()->GetPetsWithRarity(rarity).front());
    // The legendary pet is the same one twice, and each entry is charged: 10 + 20 + 80 + 80 = 190.
    // No pet is epic, so the 40 plays no part.
    EXPECT_EQ(family->CalculatePrice(pets), 10 + 20 + 2 * 80);
    EXPECT_EQ(family->CalculatePrice({}), 0);

    // The same key and id, now with a window that closed 7140 seconds ago. Were the old offer kept
    // beside the new one, an active one would remain.
    content->Publish("TimeLimitedOffer.vip", {{"m_TLEId", "vip"},
                                              {"m_TLOName", "VIPPack"},
                                              {"m_StartTime", At(now.AddSeconds(-7200))},
                                              {"m_DurationInSeconds", 60}});
    RunFrames(3);
    EXPECT_TRUE(TheShop().GetAllActiveTimeLimitedOffersByType(TLOTypeEnum::SimpleOffer).empty());
    EXPECT_NE(TheShop().GetTimeLimitedOfferByOfferId("vip"), nullptr);
}

}  // namespace
}  // namespace Game
