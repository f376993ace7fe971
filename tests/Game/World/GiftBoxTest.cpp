/*
 * Follows the gift box through its states: it waits, flies through the world, offers a big reward
 * in a popup, is collected and waits again. Tests bring it to a state by spawning it or setting
 * the status, then raise the events of adverts, shop, limited event or time skip. They check what
 * is paid and where the box ends up. The status and the drawn reward are static, while the view
 * belongs to the box in the scene.
 */
#include "Game/World/GiftBox/GiftBox.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Stage.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/GiftBox/Popup_GiftBox.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/World/WorldManager.h"

#include <fmt/format.h>

namespace Game {
namespace {

using Type = GiftBox::BigRewardType;
using Status = GiftBox::Status;

class GiftBoxTest : public GameTest {
protected:
    GiftBoxTest() { SkipTutorial(); }

    static GiftBox& Box() { return *Engine::Scene::FindFirst<GiftBox>(); }

    // The box flies, and a tap has drawn the big reward of that kind.
    void OfferBigReward(Type type) {
        Box().Spawn();
        // The kind is set before the popup opens, so that the popup shows this reward and not a
        // random one.
        GiftBox::SetCachedBigRewardType(type);
        Box().SetStatus(Status::Popup);
        RunSeconds(0.5);
        // A failed assertion leaves this helper alone, and the test that called it runs on.
        ASSERT_TRUE(PopupManager::Instance()->IsPopupVisible<Popup_GiftBox>());
    }

    static void AdvertWatched() { AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::GiftBox, true); }
};

TEST_F(GiftBoxTest, AnAdvertTakesTheBigRewardOnce) {
    Player().SetGold(0);
    OfferBigReward(Type::Gold);
    // The expected sum is worked out before the reward is paid, from the gold value of the world
    // in which the offer was made.
    const Base::BigInteger gold =
        GiftBox::Parameters()->GetBigGoldRewardAmount(WorldManager::Instance()->WorldGoldValue());
    ASSERT_GT(gold, 0);
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::TierSkip, true);
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::GiftBox, false);
    RunSeconds(2);
    EXPECT_EQ(Player().Gold(), 0) << "Another advert, or one not watched to the end, pays nothing.";

    // The second event must find the reward already taken. The gold below is therefore compared
    // with the exact sum and not just with zero.
    AdvertWatched();
    AdvertWatched();
    RunSeconds(2);
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::Collect);
    RunSeconds(4);
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::WaitForSpawn);
}

TEST_F(GiftBoxTest, DiamondsAreNeverDoubled) {
    const int diamonds = Player().Diamonds();
    OfferBigReward(Type::Diamonds);
    // The doubling is switched on by hand, yet the payment has to stay at the plain amount.
    Popup_GiftBox::doubleReward = true;
    AdvertWatched();
    RunSeconds(2);
    EXPECT_EQ(Player().Diamonds(), diamonds + GiftBox::Parameters()->bigRewardDiamondsAmount);
}

TEST_F(GiftBoxTest, DecliningPaysNothingAndTheNextBoxIsAwaited) {
    Player().SetGold(0);
    const int diamonds = Player().Diamonds();
    OfferBigReward(Type::Gold);
    PopupManager::Instance()->GetVisiblePopup<Popup_GiftBox>()->DeclineButtonClicked();
    // The advert's event arrives after the offer was declined and must not bring the reward back.
    AdvertWatched();
    RunSeconds(3);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Diamonds(), diamonds);
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::WaitForSpawn);

    // A tap while the box waits is nothing.
    Box().BoxTouched();
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::WaitForSpawn);
}

// What the shop sells comes out of the box, over the page or popup where it was bought, and the box then waits for its
// next flight in the world; a box in its popup stays there.
TEST_F(GiftBoxTest, AShopPurchaseIsDeliveredThroughTheBox) {
    int deliveries = 0;
    GiftBox::onShopOfferCollected.Add(&listener, [&](GiftBox&) { ++deliveries; });
    const std::vector<std::function<void()>> purchases{
        [] { Page_Shop::onAnyGoldOfferPurchased.Raise(); },
        [] { Shop::onAnyDiamondsOfferPurchased.Raise(); },
        [] { Page_Shop_Caroussel::onBoosterPackPurchased.Raise(1); },
        [] { Shop::onAnyPermanentOfferPurchased.Raise(); },
    };
    // The body is looked up once, before the first purchase, as it hangs under a UI stage during a
    // delivery. The reference stays with the object wherever it is moved.
    const Engine::SceneObject& body = *Box().Owner().Find("GiftBoxBody");
    const auto onStage = [&] { return static_cast<bool>(body.GetInParents<Engine::Stage>()); };
    for (int index = 0; const auto& purchase : purchases) {
        // The increment makes the index the number of purchases so far, counting this one, which
        // is what the deliveries are compared with below.
        SCOPED_TRACE(index++);
        // The box is set flying each time, so the purchase has to take it out of its flight and
        // bring it to the shop's position.
        Box().Spawn();
        purchase();
        EXPECT_EQ(deliveries, index);
        EXPECT_EQ(GiftBox::CurrentStatus(), Status::Collect);
        EXPECT_EQ(Box().Owner().LocalPosition(), GiftBox::Parameters()->GetShopOfferPosition());
        EXPECT_TRUE(onStage());
        RunSeconds(2.5);
        EXPECT_EQ(GiftBox::CurrentStatus(), Status::WaitForSpawn);
        EXPECT_FALSE(onStage());
    }
    Box().Spawn();
    EXPECT_TRUE(Box().Owner().Find("GiftBoxBody")) << "The world's box is whole again.";

    OfferBigReward(Type::Gold);
    Shop::onAnyDiamondsOfferPurchased.Raise();
    // Four deliveries came from the loop and the fifth from this purchase. It is counted although
    // the box stays in its popup and the big reward is still on offer.
    EXPECT_EQ(deliveries, 5);
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::Popup);
}

TEST_F(GiftBoxTest, TheEventRowFollowsTheLootPhase) {
    OfferBigReward(Type::Gold);
    Engine::SceneObject& row =
        *PopupManager::Instance()->GetVisiblePopup<Popup_GiftBox>()->Owner().Find("tleCurrencyDisplay");
    EXPECT_FALSE(row.IsActive()) << "No event runs: the box brings no event currency.";

    // The popup is already open, so its row has to follow these events as they come. An announced
    // event is not enough: the row appears with the loot phase and goes when that phase ends.
    TLEManager::onTLEStart.Raise(TLEPhase::ANNOUNCEMENT);
    EXPECT_FALSE(row.IsActive());
    TLEManager::onTLEStart.Raise(TLEPhase::LOOT);
    ASSERT_TRUE(row.IsActive());
    EXPECT_EQ(row.Find("amountText")->Get<Engine::Label>()->Text(),
              fmt::format("+{} pearls", GiftBox::Parameters()->GetBigRewardTLECurrencyAmount()));
    TLEManager::onTLEEndLoot.Raise();
    EXPECT_FALSE(row.IsActive());
}

// A time skip halts a flying box where it is; afterwards only a box still flying comes back, for a box that has been
// collected meanwhile would hang frozen in the world and take no tap.
TEST_F(GiftBoxTest, ATimeSkipHaltsAFlyingBoxAndBringsBackOnlyAFlyingOne) {
    // The body's parent is what gets hidden. The box's own object stays, so its position can still
    // be read during the skip.
    const Engine::SceneObject& view = *Box().Owner().Find("GiftBoxBody")->Parent();
    const TimeSkipInfo info;
    Box().Spawn();
    RunSeconds(0.2);
    ASSERT_TRUE(view.IsActive());
    const Base::Vec3 where = Box().Owner().LocalPosition();
    TimeSkipManager::onTimeSkipStart.Raise(info);
    // In half a second a flying box would have moved, so an unchanged position shows that it was
    // halted and not merely hidden.
    RunSeconds(0.5);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(Box().Owner().LocalPosition(), where);
    TimeSkipManager::onTimeSkipDone.Raise(info);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(GiftBox::CurrentStatus(), Status::World);

    // The purchase turns the flying box into one being collected. The skip then hides it, and the
    // end of the skip must leave it hidden.
    Shop::onAnyDiamondsOfferPurchased.Raise();
    ASSERT_EQ(GiftBox::CurrentStatus(), Status::Collect);
    TimeSkipManager::onTimeSkipStart.Raise(info);
    TimeSkipManager::onTimeSkipDone.Raise(info);
    EXPECT_FALSE(view.IsActive());
}

}  // namespace
}  // namespace Game
