/*
 * Follows a timed price promotion on egg chests through the places that show it: the shop tile,
 * the HUD button and the popup. Promote puts an offer into the shop with a start and an end in
 * UTC, Wait moves the clock, and the frames run afterwards let the screens notice. Key counts, the
 * highest tier and the chest's rewards are changed to see what each screen then shows. Most
 * lookups go by path under the root of the object being tested.
 */
#include "Base/Reflection/Json.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/Shop/Popup_EggsOfferPromo.h"
#include "Game/Popups/UIPopupCrossButton.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/UI_EggsOffer.h"
#include "Game/UI/Shop/UI_EggsOfferPromoHUDButton.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

using Base::DateTime;
using Base::TimeSpan;

// The loaded game past the tutorial, with price promotions put straight into the shop.
class EggsOfferPromotionTest : public GameTest {
protected:
    // Tier 30 is high enough for both the HUD button and the popup, which the later tests switch
    // off by lowering it to 24 and 10.
    EggsOfferPromotionTest() {
        SkipTutorial();
        Player().SetPageShopUnlocked(true);
        Statistics().SetHighestTierReached(30);
    }

    // Starts `fromNow` seconds from now and lasts `seconds`.
    static void Promote(std::string id, int offer, int price, double fromNow, double seconds) {
        // The end is counted from the start, not from now: a promotion 60 seconds ahead that lasts
        // 3600 ends 3660 seconds from now. The reduction label is built from the price, so a price
        // of 35 reads "-35%" whatever the base price is.
        const DateTime start = Engine::Time::UtcNow().AddSeconds(fromNow);
        Shop::Instance()->AddOrUpdateTimeLimitedOffer(
            std::make_shared<ShopPromotion>(id, id, start, start.AddSeconds(seconds), Shop::GetShopEggsOfferName(offer),
                                            price, fmt::format("-{}%", price)));
    }
    // This moves the clock without running a frame, so run some afterwards before checking
    // anything that redraws by the clock.
    static void Wait(double seconds) { Engine::Time::SetNow(Engine::Time::Now().AddSeconds(seconds)); }

    static bool Shown(const Engine::SceneObject& root, std::string_view path) {
        return root.Find(path)->IsActiveInHierarchy();
    }
    static std::string TextOf(const Engine::SceneObject& root, std::string_view path) {
        return root.Find(path)->Get<Engine::Label>()->Text();
    }
    static std::string SpriteOf(const Engine::SceneObject& root, std::string_view path) {
        return root.Find(path)->Get<Engine::Image>()->GetSprite()->AssetName();
    }
};

// The promotion is open from second 60 to second 3660. The waits put the clock at about 61 and
// then 3661, one second past each edge, and nothing but the clock tells the tile to change.
TEST_F(EggsOfferPromotionTest, ATileRedrawsAsItsPromotionOpensAndEndsByTheClock) {
    auto& tile = Engine::Assets::Load<Engine::Template>("EggsOfferTile").Instantiate<UI_EggsOffer>();
    const Engine::SceneObject& root = tile.Owner();
    tile.Initialize(2);
    const std::string base = std::to_string(Shop::GetShopEggsOfferBaseDiamondsPrice(2));
    EXPECT_TRUE(Shown(root, "diamondsButton"));
    EXPECT_FALSE(Shown(root, "promoButton"));
    EXPECT_EQ(TextOf(root, "diamondsButton/face/offer/priceText"), base);

    Promote("sale", 2, 35, 60, 3600);
    RunFrames(2);
    EXPECT_FALSE(Shown(root, "promoButton"));
    Wait(61);
    RunFrames(2);
    EXPECT_FALSE(Shown(root, "diamondsButton"));
    EXPECT_TRUE(Shown(root, "promoButton"));
    // The promotion button carries both prices: the sale's in priceText and the base price in
    // buttonText.
    EXPECT_EQ(TextOf(root, "promoButton/face/offer/priceText"), "35");
    EXPECT_EQ(TextOf(root, "promoButton/face/offer/buttonText"), base);
    EXPECT_EQ(tile.Owner().Find("m_OfferHCPromoReduction_Object/text")->Get<Engine::Label>()->Text(), "-35%");

    Wait(3600);
    RunFrames(2);
    EXPECT_TRUE(Shown(root, "diamondsButton"));
    EXPECT_FALSE(Shown(root, "promoButton"));
    EXPECT_FALSE(Shown(root, "m_OfferHCPromoReduction_Object"));
    EXPECT_EQ(TextOf(root, "diamondsButton/face/offer/priceText"), base);
}

// The charge is the price that was on the tile at the press: 1000 - 250 = 750, though the tile is
// back to its base price when the payment is accepted. The cheap sale then takes 20 with no
// confirmation, leaving 730.
TEST_F(EggsOfferPromotionTest, AChestCostsThePriceThatItsConfirmationAskedFor) {
    auto& tile = Engine::Assets::Load<Engine::Template>("EggsOfferTile").Instantiate<UI_EggsOffer>();
    tile.Initialize(2);
    Player().SetDiamonds(1000);
    Promote("dear", 2, 250, 0, 60);
    RunFrames(2);
    tile.Owner().Find("promoButton")->Get<UI_HCButton>()->ButtonClicked();
    auto& confirmation = *Engine::Scene::FindFirst<Popup_PaymentConfirmation>();
    ASSERT_TRUE(confirmation.IsAsking());

    // The sale ends while the player makes up their mind.
    Wait(61);
    RunSeconds(0.5);
    EXPECT_TRUE(tile.Owner().Find("diamondsButton")->IsActiveInHierarchy());
    confirmation.AcceptPayment();
    RunSeconds(1);
    EXPECT_EQ(Player().Diamonds(), 750);

    // A small price is paid at the press.
    Promote("cheap", 2, 20, 0, 60);
    RunFrames(2);
    tile.Owner().Find("promoButton")->Get<UI_HCButton>()->ButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(Player().Diamonds(), 730);
}

TEST_F(EggsOfferPromotionTest, AKeyOfTheTilesTierTakesThePlaceOfThePrice) {
    // The shop page's own tiles would announce their key buttons too.
    Engine::Scene::FindFirst<Page_Shop>()->Owner().SetActive(false);
    auto& tile = Engine::Assets::Load<Engine::Template>("EggsOfferTile").Instantiate<UI_EggsOffer>();
    const Engine::SceneObject& root = tile.Owner();
    tile.Initialize(2);
    // The handler is added after Initialize, so the list holds just what the key changes below
    // cause.
    std::vector<int> keyButtonsShown;
    UI_EggsOffer::onDisplayKeyButton.Add(&listener, [&](int index) { keyButtonsShown.push_back(index); });

    Player().SetKeys02(1);
    // No frame runs between the new key and this check, so the tile has to redraw inside the
    // setter's own call.
    EXPECT_TRUE(Shown(root, "keyButton"));
    EXPECT_EQ(TextOf(root, "keyButton/face/legend/label"), "x1");
    EXPECT_FALSE(Shown(root, "diamondsButton"));
    EXPECT_FALSE(Shown(root, "promoButton"));
    EXPECT_EQ(keyButtonsShown, std::vector{2});

    Player().SetKeys01(3);  // another tier's key redraws it too, and changes nothing
    EXPECT_EQ(TextOf(root, "keyButton/face/legend/label"), "x1");
    // Spending the last key brings the price back, along with the line about the chance of a new
    // pet.
    Player().SpendKeys02(1);
    EXPECT_FALSE(Shown(root, "keyButton"));
    EXPECT_TRUE(Shown(root, "diamondsButton"));
    EXPECT_TRUE(Shown(root, "m_UnlockNewPetChanceText"));
    // The text must keep a percent sign of its own while its %amount% placeholder has been filled
    // in.
    EXPECT_THAT(TextOf(root, "m_UnlockNewPetChanceText"),
                testing::AllOf(testing::HasSubstr("%"), testing::Not(testing::HasSubstr("%amount%"))));
}

TEST_F(EggsOfferPromotionTest, AChestWithoutAChanceOfANewPetStillSellsAndSaysSoOnce) {
    // The second chest's rewards, as the shop's tuning names them.
    auto& chest = Engine::Assets::Load<MetaRewardsContainerScriptable>("ChestMedium");
    // The rewards are overwritten in the loaded asset itself, so the shipped ones are kept as JSON
    // and read back on the last line. An ASSERT added in between could return before that and
    // leave the changed chest to later tests.
    const std::string shipped = Base::WriteJson(Base::PlaceOf(chest));
    Base::ReadJsonText(Base::PlaceOf(chest),
                       R"({"m_MetaRewards": [{"rewardType": "HardCurrency", "rewardAmount": 5}]})");
    // Announced before the tile exists, so that an error logged while it initializes is covered
    // too.
    Testing::ExpectError("has no random pet unlock");
    auto& tile = Engine::Assets::Load<Engine::Template>("EggsOfferTile").Instantiate<UI_EggsOffer>();
    tile.Initialize(2);
    const auto errors = [] {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Error), [](const std::string& line) {
            return line.find("random pet unlock") != std::string::npos;
        });
    };
    // The shop page's own second chest hears this too, and says so for itself.
    PetData::onPetUnlocked.Raise(*Player().GetPetDatas().front());
    // The count is taken after the first event instead of being assumed to be 1, since the page's
    // own tile adds to it. A second event must leave it unchanged.
    const auto once = errors();
    PetData::onPetUnlocked.Raise(*Player().GetPetDatas().front());
    EXPECT_EQ(errors(), once);
    EXPECT_FALSE(Shown(tile.Owner(), "m_UnlockNewPetChanceText"));
    EXPECT_FALSE(Shown(tile.Owner(), "m_UnlockNewPetRarityText"));
    EXPECT_TRUE(Shown(tile.Owner(), "diamondsButton"));
    Base::ReadJsonText(Base::PlaceOf(chest), shipped);
}

// Chest 2 is picked over chest 3 although it was added later and its sale ends later.
TEST_F(EggsOfferPromotionTest, TheHudShowsTheFirstChestOnSaleFromTheTierOnAndCountsItDown) {
    auto& button = *Engine::Scene::FindFirst<UI_EggsOfferPromoHUDButton>();
    const Engine::SceneObject& root = button.Owner();
    RunFrames(1);
    EXPECT_FALSE(button.ButtonIsDisplayed());

    Promote("third", 3, 70, 0, 3600);
    // This is 30 hours, 5 minutes and 9.5 seconds. The timer does not turn hours into days, and
    // the spare half second keeps the frame that follows from pulling the reading down to 08.
    Promote("second", 2, 35, 0, 30 * 3600 + 5 * 60 + 9.5);
    RunFrames(1);
    EXPECT_TRUE(button.ButtonIsDisplayed());
    EXPECT_EQ(UI_EggsOfferPromoHUDButton::GetCurrentEggsOfferIndex(), 2);
    EXPECT_EQ(TextOf(root, "m_OfferPromoPriceText"), "35");
    EXPECT_EQ(TextOf(root, "m_OfferBasePriceText"), std::to_string(Shop::GetShopEggsOfferBaseDiamondsPrice(2)));
    EXPECT_EQ(TextOf(root, "m_TimerText"), "30:05:09h");

    // Both sales are still running, so the tier alone hides the button. Its canvas group must also
    // stop taking raycasts, or the hidden button would still catch presses.
    Statistics().SetHighestTierReached(24);
    RunFrames(1);
    EXPECT_FALSE(button.ButtonIsDisplayed());
    EXPECT_FALSE(root.Get<Engine::CanvasGroup>()->blocksRaycasts);
    EXPECT_THROW(UI_EggsOfferPromoHUDButton::GetShopEggsOfferLocalizationKey(4), Base::RangeError);
}

// Queuing needs a sale, a tier of at least 25 and a session in which the popup has not yet been
// shown.
TEST_F(EggsOfferPromotionTest, ThePopupQueuesItselfOnceASession) {
    PopupManager& popups = *PopupManager::Instance();
    Statistics().SetHighestTierReached(10);
    Promote("sale", 1, 10, 0, 3600);
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    EXPECT_FALSE(popups.HasAlreadyScheduledSlot(PopupPriority::Popup_EggsOfferPromo));

    // Reaching the tier queues the popup by itself, before the shop's event is raised again.
    Statistics().SetHighestTierReached(25);
    EXPECT_TRUE(popups.HasAlreadyScheduledSlot(PopupPriority::Popup_EggsOfferPromo));
    // Raised while the popup is already queued. The single dequeue below must leave no slot
    // behind, which shows that no second one was added.
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    popups.DequeueSlot();
    EXPECT_TRUE(popups.IsPopupVisible<Popup_EggsOfferPromo>());
    EXPECT_FALSE(popups.HasAlreadyScheduledSlot(PopupPriority::Popup_EggsOfferPromo));

    popups.ClosePopup<Popup_EggsOfferPromo>();
    RunSeconds(1);
    // A new tier and a new shop event would both queue the popup, had it not been shown in this
    // session.
    Statistics().SetHighestTierReached(26);
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    EXPECT_FALSE(popups.HasAlreadyScheduledSlot(PopupPriority::Popup_EggsOfferPromo));
}

TEST_F(EggsOfferPromotionTest, ThePopupShowsEachChestOnSaleAndKeepsItsCrossUntilAllWereSeen) {
    Promote("first", 1, 10, 0, 7200);
    Promote("third", 3, 70, 0, 3600);
    auto& popup = PopupManager::Instance()->OpenPopup<Popup_EggsOfferPromo>();
    popup.Initialize();
    RunSeconds(0.5);
    const Engine::SceneObject& root = popup.Owner();
    EXPECT_TRUE(Player().PlayerHasSeenEggsOfferPromoPopupDuringCurrentSession());
    EXPECT_FALSE(Shown(root, "m_LoneOfferParent"));
    const auto slots = root.Find("m_MultipleOfferParent")->Children();
    // The checks below index up to slot 2, so the test stops here if there are fewer.
    ASSERT_EQ(slots.size(), 3);
    EXPECT_TRUE(slots[0]->IsActive());
    EXPECT_TRUE(slots[1]->IsActive());
    EXPECT_FALSE(slots[2]->IsActive());
    // From the last offer down, each slot with its own set of pictures.
    EXPECT_EQ(SpriteOf(*slots[0], "m_EggsOffersParent_Image"), "chest_offer_3");
    EXPECT_EQ(SpriteOf(*slots[1], "m_EggsOffersParent_Image"), "chest_promo_left_1");
    EXPECT_EQ(TextOf(*slots[0], "PromoBanner/text"), "-70%");
    // The timer follows the sale that ends sooner, 3600 seconds against 7200. Half a second has
    // run and fractions are dropped, hence 59:59.
    EXPECT_EQ(TextOf(root, "m_TimerText"), "00:59:59h");
    EXPECT_FALSE(popup.CanClosePopupFromCloseButton());
    EXPECT_FALSE(root.Find("cross")->Get<Engine::CanvasGroup>()->blocksRaycasts);

    // Hidden by code, since the cross is still locked. Both offers then count as seen, which is
    // what frees the cross at the next opening.
    popup.HidePopup();
    RunSeconds(1);
    EXPECT_TRUE(Player().PlayerHasAlreadySeenShopPromotionOffer("first"));
    EXPECT_TRUE(Player().PlayerHasAlreadySeenShopPromotionOffer("third"));

    // One promotion left: the lone chest, whose cross shows at once; and it goes when the sale ends.
    Wait(3601);
    auto& again = PopupManager::Instance()->OpenPopup<Popup_EggsOfferPromo>();
    again.Initialize();
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(again.Owner(), "m_LoneOfferParent"));
    EXPECT_EQ(SpriteOf(again.Owner(), "m_LoneOfferParent_Image"), "chest_offer_1");
    EXPECT_TRUE(again.CanClosePopupFromCloseButton());
    // About 3597 seconds of the first sale were left, so this wait passes its end and the popup
    // has to close itself.
    Wait(3600);
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible<Popup_EggsOfferPromo>());
}

}  // namespace
}  // namespace Game
