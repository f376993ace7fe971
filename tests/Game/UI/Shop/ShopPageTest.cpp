/*
 * Tests the shop page inside the fully booted game: what gold, chests and daily deals cost, what
 * they give, and how the page scrolls and animates. The fixture prepares a profile, saves it and
 * restarts, so each of its tests begins with the shop unlocked and deals drawn. A test then sets
 * the player's balance, calls the page or raises its events, lets time run and compares the
 * balance and counters. Purchases with diamonds settle only after a short wait, so a check made
 * straight after the call would read the state before payment.
 */
#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/ShellTest.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/UIDailyDealPanel.h"
#include "Game/UI/Shop/UI_EggsOffer.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/SceneElements.h"
#include "Support/Base/ExpectedLog.h"

#include <algorithm>

namespace Game {
namespace {

// The whole game after the tutorial, with the shop open and its deals drawn.
class ShopPageTest : public ShellTest {
protected:
    // The order matters: the shop flag and the pet are set before the deals are drawn, and all of
    // it is saved before Quit, so that Boot builds the page from a profile that already holds
    // them.
    ShopPageTest() {
        Player().SetPageShopUnlocked(true);
        // Eggs need a pet to go to.
        PetsList::Instance()->GetAllPetDatas().front()->Unlock();
        Player().GenerateNewDailyDeals(true);
        Player().SaveData();
        Quit();
        Boot();
        RunSeconds(1);
    }

    // Looked up by object name at each call instead of being kept in a field, because the scene is
    // torn down and built again by Quit and Boot.
    static Page_Shop& Shop() { return The<Page_Shop>("Page_Shop"); }
    // Tiles are named by slot from zero, so Tile(1) finds "deal1", the tile for entry 1 of the
    // player's daily deals.
    static UIDailyDealPanel& Tile(int index) { return The<UIDailyDealPanel>(fmt::format("deal{}", index)); }
};

// Needs no booted game, as the lookup is static. The indexes -1 and 3 lie just outside the valid
// range of 0 to 2.
TEST(ShopPageBoosterPacksTest, ThreeBoosterPacksHaveShortCodesAndNoOthers) {
    EXPECT_EQ(Page_Shop::GetBoosterPackOfferShortcode(0), OfferShortcode::STARTER_PACK_GHOST);
    EXPECT_EQ(Page_Shop::GetBoosterPackOfferShortcode(2), OfferShortcode::BOOSTER_PACK_02);
    for (const int index : {-1, 3}) {
        try {
            Page_Shop::GetBoosterPackOfferShortcode(index);
            // Reached only if the call returned without throwing. An exception of another type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << index;
        } catch (const Base::RangeError& error) {
            // The whole text is compared, spelling included, so index 3 must give exactly "Unkown
            // Booster Pack index 3."
            EXPECT_EQ(error.what(), fmt::format("Unkown Booster Pack index {}.", index));
        }
    }
}

// The balance is checked again when the wait ends, so having had enough diamonds at the press is
// not sufficient.
TEST_F(ShopPageTest, AGoldOfferPaysWhatWasAcceptedAfterItsWaitAndOnlyWhenTheDiamondsAreStillThere) {
    const int price = ShopParameters::Instance()->GetShopGoldOfferPrice(1);
    const Base::BigInteger amount = Page_Shop::GetGoldOfferGoldAmount(1);
    // The offer is worth the current world's gold value times a multiplier of its own, so the
    // amount is read while the world stays the same for both cases.
    EXPECT_EQ(amount, WorldManager::Instance()->WorldGoldValue() *
                          ShopParameters::Instance()->GetShopGoldOfferBlockMultiplier(1));

    struct Case {
        const char* name;
        int spentDuringWait;
        bool paid;
    };
    // With 0 spent the balance still equals the price and the offer pays. With 1 spent it is one
    // diamond short, the smallest shortfall that must refuse it.
    for (const Case& c : {Case{"paid", 0, true}, Case{"spent meanwhile", 1, false}}) {
        Player().SetDiamonds(price);
        // Read anew in each round, since the paid case has already raised the gold by the time the
        // second one starts.
        const Base::BigInteger gold = Player().Gold();
        Shop().PurchaseGoldOffer(1);
        EXPECT_TRUE(Shop().PaymentConfirmationLock()) << c.name;
        // A second press while the first waits is not a second purchase.
        Shop().GoldOffer1ButtonClicked();
        // The wait is split in two: 0.2 seconds in, the purchase is still pending and the balance
        // can change under it; 0.5 seconds later it has been settled and the lock released.
        RunSeconds(0.2);
        Player().SetDiamonds(price - c.spentDuringWait);
        RunSeconds(0.5);
        EXPECT_FALSE(Shop().PaymentConfirmationLock()) << c.name;
        // Exactly one amount is added, which also shows that the second press bought nothing more.
        EXPECT_EQ(Player().Gold(), c.paid ? gold + amount : gold) << c.name;
        // A refused purchase must leave the price minus one diamond untouched, not take what is
        // there.
        EXPECT_EQ(Player().Diamonds(), c.paid ? 0 : price - 1) << c.name;
    }
    EXPECT_THROW(Shop().PurchaseGoldOffer(4), Base::RangeError);
}

TEST_F(ShopPageTest, AChestIsPaidOnlyWithTheDiamondsStillThereAndKeepsItsPaymentAcrossARestart) {
    const int price = ShopParameters::Instance()->GetShopEggsOfferPrice(1);
    const int points = ShopParameters::Instance()->GetEggsOffersExtraRewardProgressionValue(1);

    // Spent elsewhere during the wait: nothing is given and nothing taken.
    Player().SetDiamonds(price);
    // Accepted with exactly enough diamonds, then left one short before the wait is over.
    Shop().PurchaseEggsOfferWithDiamonds(1, price);
    RunSeconds(0.2);
    Player().SetDiamonds(price - 1);
    RunSeconds(0.5);
    EXPECT_FALSE(Shop().PaymentConfirmationLock());
    EXPECT_EQ(Statistics().ShopPurchaseEggsOffer(), 0);
    EXPECT_EQ(Player().ChestsExtraRewardProgression(), 0);
    EXPECT_EQ(Player().Diamonds(), price - 1);

    Player().SetDiamonds(price);
    Shop().PurchaseEggsOfferWithDiamonds(1, price);
    RunSeconds(0.7);
    EXPECT_EQ(Statistics().ShopPurchaseEggsOffer(), 1);
    EXPECT_EQ(Player().Diamonds(), 0);
    EXPECT_EQ(Player().ChestsExtraRewardProgression(), points);
    // The test does not save by itself here, so the values read after Boot must have been stored
    // by the purchase or on quitting. Both sides are checked: the diamonds stay spent and the
    // reward progress stays earned.
    Quit();
    Boot();
    EXPECT_EQ(Player().Diamonds(), 0);
    EXPECT_EQ(Player().ChestsExtraRewardProgression(), points);
}

// Before any offer has paid out, reward particles already know where the event's currency lands.
TEST_F(ShopPageTest, OnceSetUpTheShopAimsRewardParticlesAtItsEventCurrency) {
    const auto target = Hollowpine::SceneElements::ParticlesTarget();
    // Stops the test here when there is no target, because the next lines dereference it.
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Owner().Name(), "tleCurrencyImageInShop");
    // The name alone could match an image elsewhere in the scene; the path ties it to the shop
    // page.
    EXPECT_NE(target->Owner().Path().find("Page_Shop"), std::string::npos) << target->Owner().Path();
}

TEST_F(ShopPageTest, AChestForAKeySpendsTheKeyOfItsTierAndRefusesWithoutOne) {
    // The expected error is announced before the call that logs it. The refused purchase must also
    // leave the counter at 0.
    Testing::ExpectError("Not enough keys to purchase EggsOffer 2.");
    Shop().PurchaseEggsOfferWithKey(2);
    EXPECT_EQ(Statistics().ShopPurchaseEggsOffer(), 0);

    Player().SetKeys02(1);
    // With no diamonds at all, the purchase can only have been paid for by the key.
    Player().SetDiamonds(0);
    Shop().PurchaseEggsOfferWithKey(2);
    EXPECT_EQ(Player().Keys02(), 0);
    EXPECT_EQ(Statistics().ShopPurchaseEggsOffer(), 1);
    EXPECT_EQ(Player().ChestsExtraRewardProgression(),
              ShopParameters::Instance()->GetEggsOffersExtraRewardProgressionValue(2));

    // A press of the tile's key button buys one chest for one key.
    Player().SetKeys02(2);
    // Raises the button's click event directly, so the tile's own wiring is tested without any
    // pointer input. Two keys become one and the purchase count goes from 1 to 2.
    The<UI_EggsOffer>("eggsOffer2").Owner().Find("keyButton")->Get<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(Player().Keys02(), 1);
    EXPECT_EQ(Statistics().ShopPurchaseEggsOffer(), 2);
}

// The rows of the offers' column that the top edge of its view cuts through.
std::vector<std::string> RowsCutAtTheTop(const Engine::ScrollView& scroll) {
    // World y grows upwards, so the top edge of the view is the maximum of its rectangle.
    const float top = scroll.Viewport().WorldRect().Max().y;
    std::vector<std::string> cut;
    for (const Engine::SceneObject* row : scroll.Content().Owner().Children()) {
        const Base::Rect rect = row->Get<Engine::RectTransform>()->WorldRect();
        // A row counts as cut only if it reaches more than half a unit to both sides of the edge.
        // With the edge at 800, a row from 700 to 800.4 passes as whole, while one from 700 to 801
        // is cut. Inactive rows are skipped.
        if (row->IsActive() && rect.min.y < top - 0.5f && rect.Max().y > top + 0.5f)
            cut.push_back(row->Name());
    }
    return cut;
}

TEST_F(ShopPageTest, AFocusScrollsOverTheCurveOnlyWhenTheMainPanelIsAlreadyInView) {
    auto& scroll = The<Engine::ScrollView>("scrollRectMainOffers");
    // A section opens at its heading.
    const auto target = [&](const char* heading) {
        return scroll.NormalizedPositionAtStartOf(The<Engine::RectTransform>(heading)).y;
    };
    // Opens the pages first, because the test is about switching tabs and scrolling within a page
    // already shown.
    Slot(0).Click();
    RunSeconds(1);

    // From another tab the main panel opens already scrolled.
    Shop().SetPanel(0);
    // Two frames are far too few for the animated scroll, so being at the target already proves
    // that the position was set directly.
    Shop().FocusOnDiamonds();
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), target("diamondsOffersHeading"));

    // On the main panel the scroll runs over the curve.
    Shop().FocusOnEggsOffers();
    RunFrames(2);
    // Still under way after two frames. Without this check a jump would pass the test as well,
    // since only the end position would be compared.
    EXPECT_NE(scroll.VerticalNormalizedPosition(), target("eggsOffersHeading"));
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), target("eggsOffersHeading"));
}

TEST_F(ShopPageTest, AFocusedSectionOpensOnItsHeadingWithNoRowCutAtTheTop) {
    const auto& scroll = The<Engine::ScrollView>("scrollRectMainOffers");
    // Pointers to member functions let one loop drive all four sections, each paired with the
    // heading it must open on.
    const std::pair<void (Page_Shop::*)(), const char*> focuses[] = {
        {&Page_Shop::FocusOnGoldOffers, "goldOffersHeading"},
        {&Page_Shop::FocusOnEggsOffers, "eggsOffersHeading"},
        {&Page_Shop::FocusOnDailyDeals, "dailyDealsHeading"},
        {&Page_Shop::FocusOnDiamonds, "diamondsOffersHeading"},
    };
    for (const auto& [focus, heading] : focuses) {
        SCOPED_TRACE(heading);
        // Closes the pages before each round, so every section is opened from the same state and
        // not scrolled to from the previous one.
        Panel().HidePages(true);
        RunSeconds(1);
        (Shop().*focus)();
        RunSeconds(1.5);
        // Compared with an empty list instead of testing for emptiness, so that a failure prints
        // the names of the rows that are cut.
        EXPECT_EQ(RowsCutAtTheTop(scroll), std::vector<std::string>{});
        const float top = scroll.Viewport().WorldRect().Max().y;
        EXPECT_NEAR(The<Engine::RectTransform>(heading).WorldRect().Max().y, top, 0.5f);
    }
}

TEST_F(ShopPageTest, TheWarningIconsPulseOnlyWhileThePageIsInView) {
    const auto& pulse = The<Engine::Animator>("mainOffersWarningImage");
    RunSeconds(0.5);
    EXPECT_FALSE(pulse.IsEnabled()) << "the pages are closed";
    // The same animator is watched through closed, open and closed again, with time in between for
    // the pages to move.
    Slot(0).Click();
    RunSeconds(1);
    EXPECT_TRUE(pulse.IsEnabled());
    Panel().HidePages(true);
    RunSeconds(1);
    EXPECT_FALSE(pulse.IsEnabled());
}

TEST_F(ShopPageTest, ADealIsSoldOutByItsOwnSlotAlsoWhenAnotherSlotSellsTheSamePet) {
    BaseData::DailyDealInfo deal = Player().DailyDeals().at(0);
    // The flags are set by hand and the pet is unlocked if need be, so the outcome does not depend
    // on which deal happened to be drawn.
    deal.unlock = false;
    deal.purchased = false;
    if (const auto pet = PetsList::Instance()->GetPetData(deal.petID); !pet->IsUnlocked())
        pet->Unlock();
    // Both slots hold an identical deal, so the pet's id cannot tell them apart; only the slot
    // index carried by the event can.
    Player().SetDailyDeal(0, deal);
    Player().SetDailyDeal(1, deal);
    // Enough for one purchase only, so a balance of 0 afterwards means the deal was paid for once.
    Player().SetDiamonds(deal.price);
    Tile(0).Init(deal);
    Tile(1).Init(deal);

    Page_Shop::onRequestDailyDealPurchase.Raise(1);
    EXPECT_FALSE(Tile(1).PurchaseButtonVisible());
    EXPECT_TRUE(Tile(0).PurchaseButtonVisible());
    EXPECT_TRUE(Player().DailyDeals().at(1).purchased);
    EXPECT_EQ(Player().Diamonds(), 0);

    // Beyond the six slots nothing happens.
    Page_Shop::onRequestDailyDealPurchase.Raise(6);
    EXPECT_FALSE(Player().DailyDeals().at(0).purchased);
}

TEST_F(ShopPageTest, NewDealsTakeBackAConfirmationStillOpenAboutTheOldOne) {
    BaseData::DailyDealInfo deal = Player().DailyDeals().at(0);
    deal.unlock = false;
    deal.purchased = false;
    // A price of 500 is high enough for the press to ask for confirmation instead of buying at
    // once.
    deal.price = 500;
    if (const auto pet = PetsList::Instance()->GetPetData(deal.petID); !pet->IsUnlocked())
        pet->Unlock();
    Player().SetDailyDeal(0, deal);
    Player().SetDiamonds(1000);
    Tile(0).Init(deal);
    Tile(0).Owner().Find("purchaseButton")->Get<UI_HCButton>()->ButtonClicked();
    auto& confirmation = *Engine::Scene::FindFirst<Popup_PaymentConfirmation>();
    ASSERT_TRUE(confirmation.IsAsking());

    // Midnight comes while the player makes up their mind: the question about the old deal goes.
    Player().GenerateNewDailyDeals(true);
    EXPECT_FALSE(confirmation.IsAsking());
    // Accepting after the question was withdrawn must have no effect: the 1000 diamonds stay and
    // the new deal in slot 0 remains unsold.
    confirmation.AcceptPayment();
    RunSeconds(0.5);
    EXPECT_EQ(Player().Diamonds(), 1000);
    EXPECT_FALSE(Player().DailyDeals().at(0).purchased);

    // The same deal drawn again into its tile keeps the question.
    Player().SetDailyDeal(0, deal);
    RunSeconds(0.5);
    Tile(0).Init(deal);
    Tile(0).Owner().Find("purchaseButton")->Get<UI_HCButton>()->ButtonClicked();
    auto& again = *Engine::Scene::FindFirst<Popup_PaymentConfirmation>();
    ASSERT_TRUE(again.IsAsking());
    // Drawing the tile again must not by itself cancel the question; only a changed deal does. The
    // acceptance then goes through and 1000 - 500 leaves 500.
    Tile(0).Init(deal);
    again.AcceptPayment();
    RunSeconds(0.5);
    EXPECT_EQ(Player().Diamonds(), 500);
    EXPECT_TRUE(Player().DailyDeals().at(0).purchased);
}

TEST_F(ShopPageTest, ADealForAPetOutsideTheRosterIsShownAsNoDealAndCannotBeBought) {
    BaseData::DailyDealInfo deal = Player().DailyDeals().at(2);
    // An id that no pet in the roster has. The tile answers with an invalid deal and hides its
    // purchase button.
    deal.petID = 9999;
    Testing::ExpectError("Daily deal 2 names pet 9999, which is not in the roster; it is shown as no deal.");
    Tile(2).Init(deal);
    EXPECT_FALSE(Tile(2).DailyDeal().IsValid());
    EXPECT_FALSE(Tile(2).PurchaseButtonVisible());
    // Every refresh of the tiles draws it again; it is said once.
    Tile(2).Init(deal);
    // Counts the logged errors that mention this pet, so that a second message from the second
    // Init would make it 2.
    EXPECT_EQ(std::ranges::count_if(Testing::Logged(Base::Log::Level::Error),
                                    [](const std::string& text) { return text.find("pet 9999") != std::string::npos; }),
              1);
}

TEST_F(ShopPageTest, NewDealsCostAnAdvertThenOnceThenTwiceTheRefreshPrice) {
    const int refresh = ShopParameters::Instance()->GetDailyDealsRefreshPrice();
    auto& advert = The<UIAdButton>("dailyDealsButtonRefreshVideo").Owner();
    auto& diamonds = The<UI_HCButton>("dailyDealsButtonRefreshHC");
    EXPECT_TRUE(advert.IsActive());
    EXPECT_FALSE(diamonds.Owner().IsActive());

    // Raising the event with true stands for an advert watched to its end, which uses up the free
    // refresh and swaps the advert button for the diamond button.
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::RefreshDailyDeals, true);
    EXPECT_FALSE(advert.IsActive());
    EXPECT_TRUE(diamonds.Owner().IsActive());
    EXPECT_EQ(diamonds.Price(), refresh);

    Player().SetDiamonds(refresh);
    // Below the confirmation's threshold the press buys at once.
    diamonds.ButtonClicked();
    RunSeconds(0.5);
    EXPECT_EQ(Player().Diamonds(), 0);
    // The price doubles after the first paid refresh: with a refresh price of 20, the first costs
    // 20 and the next shows 40.
    EXPECT_EQ(diamonds.Price(), 2 * refresh);

    // A fresh draw of deals starts the sequence again at the advert.
    Player().GenerateNewDailyDeals(true);
    EXPECT_TRUE(advert.IsActive());
}

TEST_F(ShopPageTest, TheSecondRowOfDealsOpensWithTheFirstTimeTravel) {
    EXPECT_FALSE(Shop().DailyDealsExpanded());
    GameManager::onTimeTravel.Raise();
    EXPECT_TRUE(Shop().DailyDealsExpanded());
    // The row's state flips at once, but the height is read a moment later, when the layout has
    // had time to follow.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(The<Engine::RectTransform>("layoutDailyDeals").Height(), Page_Shop::kDailyDealsExpandedHeight);
}

}  // namespace
}  // namespace Game
