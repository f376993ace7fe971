#include "Engine/Input/Input.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Bloom.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowPopup.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"
#include "Game/UI/TimeTravel/Page_TimeTravel.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/UIAutoScrollRect.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "Game/World/TimeTravel/TimeTravelBackground.h"

namespace Game {
namespace {

namespace Feed = Engine::Input::Feed;

class TimeTravelTest : public GameTest {
protected:
    TimeTravelTest() {
        SkipTutorial();
        GameManager::onTimeTravel.Add(&listener, [this] { ++resets; });
        GameManager::onNewConnectionDay.Add(&listener, [this] { ++daysBegun; });
        Greatstone::onGreastoneExplosion.Add(&listener, [this] { ++explosions; });
    }

    static Greatstone& Stone() { return *Engine::Scene::FindFirst<Greatstone>(); }
    static Page_TimeTravel& Page() { return *Engine::Scene::FindFirst<Page_TimeTravel>(); }

    static void ReachTier(int tier) {
        WorldData::Instance()->SetTierCount(tier);
        Statistics().SetHighestTierReached(tier);
    }

    // Fingers up anywhere on the screen, in one frame.
    void Tap(int fingers = 1) {
        for (int finger = 1; finger <= fingers; ++finger)
            Feed::TouchDown(finger, {270, 300 + 20 * finger});
        RunFrames(1);
        for (int finger = 1; finger <= fingers; ++finger)
            Feed::TouchUp(finger, {270, 300 + 20 * finger});
        RunFrames(2);
    }

    void StartAndWaitForTheStone() {
        Hub().StartTimeTravel();
        RunUntil([] { return Stone().TouchEnabled(); });
    }

    int resets = 0;
    int daysBegun = 0;
    int explosions = 0;
};

TEST_F(TimeTravelTest, TwelveTapsOnTheStoneResetTheRunForItsTesseracts) {
    Feed::SetSupportsTouch(true);
    ReachTier(10);
    Player().SetGold(12345);
    Player().SetShards(500);
    Player().SetTesseracts(7, false);
    RunFrames(10);
    const Base::BigInteger earned = Hub().OverallTesseractsEarnings();
    ASSERT_GT(earned, 0);

    StartAndWaitForTheStone();
    EXPECT_TRUE(Player().IsTimeTravel());
    // The milestones of tiers 3, 5, 7 and 9, claimed and saved at once.
    EXPECT_EQ(Hub().TimeTravelClaimedMetagoalRewards().size(), 4u);
    EXPECT_EQ(Player().HighestMetagoalRewardTierClaimed(), 9);
    // A second start, from anywhere, claims nothing more and changes nothing.
    Hub().StartTimeTravel();
    EXPECT_EQ(Hub().TimeTravelClaimedMetagoalRewards().size(), 4u);

    for (int tap = 1; tap < 12; ++tap)
        Tap();
    EXPECT_EQ(Stone().CurrentHitCount(), 11);
    Tap(2);  // two fingers in one frame are one tap
    EXPECT_EQ(Stone().CurrentHitCount(), 12);
    Tap();
    EXPECT_EQ(Stone().CurrentHitCount(), 12);
    RunUntil([this] { return explosions == 1; });
    EXPECT_EQ(resets, 0);

    const auto& parameters = *DesignData().GetGameParametersData();
    RunSeconds(parameters.postGreatstoneExplosionDelay + parameters.whiteOverlayTransitionDuration - 0.1);
    EXPECT_EQ(resets, 0);
    RunSeconds(0.2);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Player().IsTimeTravel());
    EXPECT_EQ(WorldData::Instance()->TierCount(), 1);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Shards(), 0);
    EXPECT_EQ(Player().Tesseracts(), earned + 7);
    EXPECT_EQ(Statistics().TimeTravelsPerformed(), 1);
    EXPECT_EQ(Statistics().HighestTierReached(), 10);
    EXPECT_EQ(daysBegun, 1);
    EXPECT_FALSE(Stone().IsShown());
    RunUntil([] { return PopupManager::Instance()->IsPopupVisible<MetagoalRewardFlowPopup>(); });

    // Below the tier that calls for it, the tier-skip offer is declined at once, after the milestones.
    int offersDeclined = 0;
    Popup_TierSkip::onTierSkipPopupClosed.Add(&listener, [&offersDeclined](int adverts, const Base::BigInteger&) {
        offersDeclined += adverts == -1 ? 1 : 0;
    });
    PopupManager::Instance()->CloseAllPopups();
    RunUntil([] { return !PopupManager::Instance()->IsPopupVisible<MetagoalRewardFlowPopup>(); });
    EXPECT_EQ(offersDeclined, 1);

    // Only the first time travel ever begins the daily features.
    ReachTier(10);
    StartAndWaitForTheStone();
    for (int tap = 0; tap < 12; ++tap)
        Tap();
    RunUntil([this] { return resets == 2; });
    EXPECT_EQ(daysBegun, 1);
    // Nothing more was reached: straight to the offer.
    RunUntil([&offersDeclined] { return offersDeclined == 2; });
}

TEST_F(TimeTravelTest, QuittingAtTheStoneShowsItAgainAndKeepsThePaidBonus) {
    ReachTier(10);
    Player().SetShards(1000);
    RunFrames(10);
    Player().SetTimeTravelOption(2);
    const Base::BigInteger doubled = Hub().OverallTesseractsEarnings();
    StartAndWaitForTheStone();
    Quit();
    Boot();

    EXPECT_TRUE(Player().IsTimeTravel());
    EXPECT_TRUE(Stone().IsShown());
    EXPECT_TRUE(Stone().TouchEnabled());
    EXPECT_EQ(Stone().CurrentHitCount(), 0);
    EXPECT_EQ(Engine::Scene::FindFirst<TimeTravelBackground>()->Alpha(), 1);
    // Refreshing the page, as its pages show or its scroll resets, must not drop the bonus.
    Page().UpdateContent();
    EXPECT_EQ(Player().TimeTravelOption(), 2);
    RunFrames(10);
    EXPECT_EQ(Hub().OverallTesseractsEarnings(), doubled);

    Feed::SetSupportsTouch(true);
    for (int tap = 0; tap < 12; ++tap)
        Tap();
    RunUntil([this] { return resets == 1; });
    EXPECT_EQ(Player().Tesseracts(), doubled);
    EXPECT_EQ(Player().TimeTravelOption(), 0);
}

TEST_F(TimeTravelTest, OneAdvertStartsOneTimeTravelWithItsBonusAndThePageAndPopupBothHearIt) {
    Statistics().SetTimeTravelsPerformed(1);
    ReachTier(20);
    Player().SetShards(1000);
    RunFrames(10);
    PopupManager::Instance()->OpenPopup<Popup_TimeTravel>();
    RunFrames(20);
    int starts = 0;
    GameManager::onTimeTravelStarted.Add(&listener, [&starts] { ++starts; });

    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::TesseractsBonus, true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Player().TimeTravelOption(), 1);
    EXPECT_FALSE(Hub().TimeTravelClaimedMetagoalRewards().empty());
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::TesseractsBonus, true);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Hub().TimeTravelClaimedMetagoalRewards().empty());
}

// The link to a game without adverts stands beside the advert button, and goes with it: after the third advert, and
// once the jump is bought with diamonds. The gauge's burst plays where each fill stops.
TEST_F(TimeTravelTest, TheTierSkipOfferShowsTheAdRemoverOnlyWhileAnAdvertCanStillBeWatched) {
    ReachTier(200);
    Popup_TierSkip& offer = PopupManager::Instance()->OpenPopup<Popup_TierSkip>();
    offer.FirstInit();
    RunSeconds(0.5);
    const Engine::SceneObject& banner = *offer.Owner().Find("tierSkipRemoveAdsBanner");
    const Engine::ParticleSystem& burst = *offer.Owner().Find("fillBurst")->Get<Engine::ParticleSystem>();
    EXPECT_TRUE(banner.IsActive());
    EXPECT_FALSE(burst.IsPlaying());
    // A step counted by hand goes the way of a watched advert.
    for (int advert = 1; advert <= 3; ++advert) {
        SCOPED_TRACE(advert);
        if (advert == 2)
            offer.IncreaseAdNumber();
        else
            AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::TierSkip, true);
        EXPECT_EQ(offer.AdNumber(), advert);
        EXPECT_EQ(banner.IsActive(), advert < 3);
        RunSeconds(0.7);
        EXPECT_TRUE(burst.IsPlaying());
    }
    offer.IncreaseAdNumber();
    EXPECT_EQ(offer.AdNumber(), 3);

    PopupManager::Instance()->CloseAllPopups();
    RunSeconds(1);
    Popup_TierSkip& again = PopupManager::Instance()->OpenPopup<Popup_TierSkip>();
    again.FirstInit();
    RunSeconds(0.5);
    Player().SetDiamonds(100);
    EXPECT_TRUE(again.Owner().Find("tierSkipRemoveAdsBanner")->IsActive());
    // Below the price that is asked about, the press pays at once.
    again.Owner().Find("tierSkipDiamondButton")->Get<UI_HCButton>()->ButtonClicked();
    EXPECT_EQ(Player().Diamonds(), 70);
    EXPECT_FALSE(again.Owner().Find("tierSkipRemoveAdsBanner")->IsActive());
}

// The milestone rows drift by themselves; they hold still while an info bubble explains something, so the player can
// read it beside them, and drift on when it has gone.
TEST_F(TimeTravelTest, TheRowsOfThePageHoldStillWhileAnInfoBubbleIsUp) {
    const Engine::Ref<UIAutoScrollRect> drift = Page().Owner().GetInChildren<UIAutoScrollRect>(true);
    ASSERT_TRUE(drift);
    ASSERT_TRUE(drift->IsEnabled());
    const Engine::Ref<InfoButton> button = Engine::Scene::FindFirst<InfoButton>();
    ASSERT_TRUE(button);
    button->InfoButtonClicked();
    EXPECT_FALSE(drift->IsEnabled());
    InfoPanel::Instance()->Hide();
    EXPECT_TRUE(drift->IsEnabled());
}

TEST_F(TimeTravelTest, TheWhiteOutBurnsTheBloomUpAndTheResetPutsItBack) {
    auto& bloom = *Engine::Scene::FindFirst<Engine::Bloom>();
    GameManager::SetQuality(0);
    EXPECT_FALSE(bloom.IsEnabled());
    ReachTier(10);
    StartAndWaitForTheStone();
    EXPECT_TRUE(bloom.IsEnabled());

    Greatstone::onGreastoneExplosion.Raise();
    RunSeconds(3);
    EXPECT_GT(bloom.intensity, 4);
    EXPECT_LT(bloom.threshold, 1.25f);
    RunUntil([this] { return resets == 1; });
    EXPECT_EQ(bloom.intensity, 4);
    EXPECT_EQ(bloom.threshold, 1.25f);
    EXPECT_FALSE(bloom.IsEnabled());
}

}  // namespace
}  // namespace Game
