/*
 * Raises the game's reward events and counts the sprites that leave for the counters. The events
 * reach the shared UIVFXGroup, which picks a burst by kind of reward, and Flying reads the result
 * from the scene by the burst's name. Sprites stay in flight until time runs, so counts add up
 * within a test unless a burst is reused or cancelled, and several expected numbers rely on that.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameTest.h"
#include "Game/Effects/Bursts/UISpriteParticle.h"
#include "Game/Effects/Bursts/UIVFXGroup.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/SceneElements.h"

namespace Game {
namespace {

using Base::Vec2;

class RewardBurstsTest : public GameTest {
protected:
    static UIVFXGroup& Group() { return *Engine::Scene::FindFirst<UIVFXGroup>(); }

    // Finished sprites remain in the scene but invisible, so they are filtered out. Bursts of one
    // kind share a name, and the result therefore covers the whole ring, not a single burst.
    static std::vector<Base::Ref<UISpriteParticle>> Flying(std::string_view burst) {
        auto sprites = Engine::Scene::FindAll<UISpriteParticle>();
        std::erase_if(sprites, [&](const auto& sprite) {
            return !sprite->IsVisible() || sprite->Owner().Parent()->Name() != burst;
        });
        return sprites;
    }

    // The centre of a screen of 1080 by 1920.
    const Vec2 kMiddle{540, 960};
};

TEST_F(RewardBurstsTest, AmountsAreBoundedAndRingsStartOver) {
    Group().PlayDiamondsBurst(kMiddle, 0);
    // An amount of 0 still sends one diamond.
    EXPECT_EQ(Flying("DiamondsBurst").size(), 1u);

    // One more burst than the ring can show: the 33rd takes over an earlier one, so 32 coins are
    // in flight instead of 33.
    for (int i = 0; i < 33; ++i)
        Group().PlayCoinsBurst(kMiddle, 1);
    EXPECT_EQ(Flying("CoinsBurst").size(), 32u);

    PlayerData::onTimeLimitedStarterPackPurchasedSet.Raise(false);
    EXPECT_TRUE(Flying("BigDiamondsBurst").empty());
    // Raised twice in a row, the event leaves 32 diamonds in flight, not a number that grows with
    // each reward.
    MetaReward::onMetaRewardDimaondCollected.Raise();
    MetaReward::onMetaRewardDimaondCollected.Raise();
    EXPECT_EQ(Flying("BigDiamondsBurst").size(), 32u);
}

// A row of the record book sends its own diamonds; the event's pearls only while its loot runs.
TEST_F(RewardBurstsTest, ARecordRowsDiamondsFlyFromTheRow) {
    const Base::Vec3 row{300, 700, 0};
    UIAchievement::onRewardCollected.Raise(MetaReward(MetaRewardType::HardCurrency, 5), row);
    EXPECT_EQ(Flying("DiamondsBurst").size(), 5u);
    // Keys send no diamonds, so the total below is 5 + 0 + 3 = 8.
    UIAchievement::onRewardCollected.Raise(MetaReward(MetaRewardType::Keys01, 1), row);
    UIDailyMission::onRewardCollected.Raise(MetaReward(MetaRewardType::HardCurrency, 3), row);
    EXPECT_EQ(Flying("DiamondsBurst").size(), 8u);
    UIDailyMission::onRewardCollected.Raise(MetaReward(MetaRewardType::TLECurrency, 10), row);
    EXPECT_TRUE(Flying("EventCurrencyBurst").empty());
}

// What a gift box pays flies from the box as its own camera shows it; eggs have their own popup.
TEST_F(RewardBurstsTest, AGiftBoxsRewardsFlyFromTheBox) {
    GiftBox& box = *Engine::Scene::FindFirst<GiftBox>();
    const int diamonds = GiftBox::Parameters()->bigRewardDiamondsAmount;
    // One diamond flies even for an amount of 0, so only a larger amount shows that the parameter
    // is really used.
    ASSERT_GT(diamonds, 1);
    GiftBox::onFTUERewardCollected.Raise(box);
    EXPECT_EQ(Flying("DiamondsBurst").size(), static_cast<size_t>(diamonds));
    const Vec2 seenAt = box.ViewCamera()->WorldToScreenPoint(box.Owner().Position());
    // Compared on the screen with a tolerance of 4 pixels, using the box's own camera, since
    // another camera would place the box elsewhere.
    EXPECT_LT(glm::distance(Vec2(Flying("DiamondsBurst")[0]->GetFlight().curveStartPoint), seenAt), 4);

    GiftBox::onBaseRewardCollected.Raise(box);
    EXPECT_FALSE(Flying("BigCoinsBurst").empty());
    GiftBox::onTleRewardCollected.Raise(box, 7);
    EXPECT_EQ(Flying("EventCurrencyBurst").size(), 7u);

    // Returns only the diamonds added by this reward, because those of the first collection are
    // still in flight. The type is set before the event is raised, as the event itself carries
    // just the box.
    const auto bigReward = [&](GiftBox::BigRewardType type) {
        GiftBox::SetCachedBigRewardType(type);
        const size_t before = Flying("DiamondsBurst").size();
        GiftBox::onBigRewardCollected.Raise(box);
        return Flying("DiamondsBurst").size() - before;
    };
    EXPECT_EQ(bigReward(GiftBox::BigRewardType::Eggs), 0u);
    EXPECT_EQ(bigReward(GiftBox::BigRewardType::Diamonds), static_cast<size_t>(diamonds));

    EXPECT_TRUE(Flying("BigDiamondsBurst").empty());
    Page_Shop_Caroussel::onBoosterPackPurchased.Raise(1);
    EXPECT_FALSE(Flying("BigDiamondsBurst").empty());
}

TEST_F(RewardBurstsTest, MultipliedOfflineEarningsFlyToTheGoldCounter) {
    // A multiplier of 1 adds nothing to the earnings, so no coins fly; 3 does send them.
    Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied.Raise(1);
    EXPECT_TRUE(Flying("BigCoinsBurst").empty());
    Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied.Raise(3);
    EXPECT_FALSE(Flying("BigCoinsBurst").empty());
}

TEST_F(RewardBurstsTest, TheLatestEggBurstCanBeCancelledAnywhereInItsRing) {
    auto& egg = Engine::Assets::Load<Engine::Sprite>("egg");
    // Called before any egg burst was played, so cancelling has to cope with having nothing to
    // cancel.
    Group().CancelEggBurst();
    // Unlike diamonds, an amount of 0 eggs sends nothing.
    Group().PlayEggBurst(kMiddle, 0, &Group().Owner(), &egg, false);
    EXPECT_TRUE(Flying("EggBurst").empty());
    // Repeated so that the latest burst sits at different places in the ring. Each time 40 is cut
    // to 15, and the cancel must clear them at once.
    for (int i = 0; i < 4; ++i) {
        Group().PlayEggBurst(kMiddle, 40, &Group().Owner(), &egg, false);
        EXPECT_EQ(Flying("EggBurst").size(), 15u);
        Group().CancelEggBurst();
        EXPECT_TRUE(Flying("EggBurst").empty());
    }
}

TEST_F(RewardBurstsTest, TheShopsTargetHoldsUntilThePagesGoDown) {
    auto& target = Spawn<Engine::RectTransform>();
    // The target has to be set before the burst, which takes its aim from it when it is played.
    Hollowpine::SceneElements::SetUIParticlesTarget(&target);
    const auto aimsAtShop = [&](const auto& sprite) { return sprite->GetFlight().target == &target.Owner(); };
    Group().PlayTleCurrencyBoughtFromShopBurst(kMiddle, 1, false);
    EXPECT_TRUE(std::ranges::any_of(Flying("EventCurrencyBurst"), aimsAtShop));

    PagesPanel::onHidePages.Raise(0);
    for (int i = 0; i < 2; ++i)
        Group().PlayTleCurrencyBurst(kMiddle, 1);
    // Looks at all event sprites in flight, so one still aimed at the shop from the burst before
    // the pages went down would fail here as well.
    EXPECT_TRUE(std::ranges::none_of(Flying("EventCurrencyBurst"), aimsAtShop));
}

TEST_F(RewardBurstsTest, ACoinStartsOnItsBlockAlsoInAWideWindow) {
    Engine::Screen::SetSize(1600, 900);
    // Gives the view time to settle in the new window shape before a block is chosen and
    // projected.
    RunSeconds(1);
    const auto blocks = Engine::Scene::FindAll<TerrainVoxel>();
    // The search result is dereferenced unchecked, so at least one block must be visible by now.
    TerrainVoxel& block = **std::ranges::find_if(blocks, [](const auto& each) { return each->IsVisible(); });
    // The damage equals the block's remaining HP, so this one hit breaks it. The coin comes some
    // frames later, hence the wait.
    WorldManager::Instance()->HitVoxel({{block.HP()}, block.Center(), AttackHit::Origin::Touch});
    RunUntil([] { return !Flying("CoinsBurst").empty(); });

    const Vec2 seenAt = Engine::Camera::Main()->WorldToScreenPoint(block.Center());
    EXPECT_LT(glm::distance(Vec2(Flying("CoinsBurst")[0]->GetFlight().curveStartPoint), seenAt), 4);
}

}  // namespace
}  // namespace Game
