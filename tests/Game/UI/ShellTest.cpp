/*
 * Plays through the shell around the world: the bottom bar and its pages, the counters at the top,
 * the touch zones and the white overlay of a time travel. Most tests raise a game event or press a
 * slot, run simulated time, and read sizes, alphas or texts. PagesPanel keeps its state in one
 * place for the whole shell, so slots, pages and the touch manager must agree about which page is
 * up, whether it was raised by a click, a shortcut or an event. Where an animation is involved,
 * the time run before a check decides which phase of it is seen.
 */
#include "Game/UI/ShellTest.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/Bursts/TargetBurst.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/TimeTravel/Page_TimeTravel.h"
#include "Game/UI/TopBar.h"
#include "Game/UI/UIMainCanvas.h"
#include "Game/UI/Upgrades/Page_Upgrades.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using Engine::CanvasGroup;

TEST_F(ShellTest, ASelectedSlotIsHalfAsWideAgainAndItsPageHoldsTheGameBack) {
    Slot(PagesPanel::kUpgradesPage).Click();
    RunSeconds(0.5f);

    // Slot 2 belongs to the page just selected and slot 3 is an unselected neighbour to measure it
    // against.
    EXPECT_NEAR(RectOf(Slot(2)).Width() / RectOf(Slot(3)).Width(), 1.5f, 0.02f);
    EXPECT_EQ(Panel().GetPageIndex<Page_Upgrades>(), PagesPanel::CurrentPageIndex());
    EXPECT_EQ(The<CanvasGroup>("Page_Upgrades").alpha, 1);
    EXPECT_EQ(The<CanvasGroup>("Page_Pets").alpha, 0);
    // An open page counts as being away from the main screen, and that also keeps new popups from
    // coming up over it.
    EXPECT_FALSE(GameManager::IsOnMainScreen());
    EXPECT_FALSE(PopupManager::Instance()->CanDisplayNewPopup());
}

TEST_F(ShellTest, APageInFocusCannotBeLeftUntilItIsUnlocked) {
    int hides = 0;
    PagesPanel::onHidePages.Add(&listener, [&] { ++hides; });
    // While the page is in focus, a click on another slot and a request to hide must both have no
    // effect.
    Panel().LockAllAndFocusPage(PagesPanel::kRunesPage);
    Panel().GoToPage(PagesPanel::kRunesPage, false);
    Slot(PagesPanel::kUpgradesPage).Click();
    Panel().HidePages(true);
    EXPECT_TRUE(PagesPanel::PagesVisible());
    EXPECT_EQ(PagesPanel::CurrentPageIndex(), PagesPanel::kRunesPage);

    Panel().Unlocked();
    Panel().HidePages(true);
    // Hiding pages that are already hidden raises no event. The count of 1 also proves that the
    // refused attempt before the unlocking raised none.
    Panel().HidePages(true);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Slot(PagesPanel::kRunesPage).Selected());
}

// A time travel's reset lowers the pages silently, after the touch manager may have looked at them while they were up.
TEST_F(ShellTest, PagesLoweredSilentlyLetTheWorldFeelFingersAgain) {
    Panel().Unlocked();
    const Hollowpine::TouchManager& touch = *TouchManager_Orbix::Instance();
    const Base::Vec2 middle = Engine::Screen::Size() / 2.0f;
    // Receives the zone that was hit. The test needs just the yes or no.
    Base::Ref<Engine::RectTransform> zone;
    ASSERT_TRUE(touch.IsTouchWithinAnyZone(middle, zone));

    Panel().ShowPages();
    RunSeconds(0.5f);
    // Asked while the pages are up, so that an answer remembered from this moment would show as an
    // error after they are lowered.
    EXPECT_FALSE(touch.IsTouchWithinAnyZone(middle, zone));
    Panel().HidePages(false);
    EXPECT_TRUE(touch.IsTouchWithinAnyZone(middle, zone));
}

// Records stand by finger id, so an unused finger before the one that touched is passed over.
TEST_F(ShellTest, TheFirstFingerInAZoneIsFoundInFingerOrder) {
    namespace Feed = Engine::Input::Feed;
    Panel().Unlocked();
    Feed::SetSupportsTouch(true);
    const TouchManager_Orbix& touch = *TouchManager_Orbix::Instance();
    EXPECT_EQ(touch.GetFirstTouchStartedInZone(0), nullptr);

    // Finger 1 touches while finger 0 has never been used, so the search meets an idle record
    // first and must go on to the next.
    Feed::TouchDown(1, {270, 480});
    RunFrames(1);
    EXPECT_FALSE(touch.TouchStartedInZone(0, 0));
    ASSERT_TRUE(touch.TouchStartedInZone(1, 0));
    EXPECT_EQ(touch.GetFirstTouchStartedInZone(0), touch.GetTouchInfo(1));
    // Finger 0 comes down later but is found first: the search goes by id and not by time of
    // touch.
    Feed::TouchDown(0, {300, 500});
    RunFrames(1);
    EXPECT_EQ(touch.GetFirstTouchStartedInZone(0), touch.GetTouchInfo(0));

    // Both fingers are lifted and the frames let the input take it in, so no touch is left down
    // when the test ends.
    Feed::TouchUp(0, {300, 500});
    Feed::TouchUp(1, {270, 480});
    RunFrames(2);
}

// Earnings paid for time away, and the tutorial's deal once bought, take the player back to the world.
TEST_F(ShellTest, OfflineEarningsAndTheTutorialDealLowerThePages) {
    Panel().Unlocked();
    int hides = 0;
    PagesPanel::onHidePages.Add(&listener, [&] { ++hides; });
    const std::vector<std::function<void()>> events{
        [] { GameManager::onOfflineEarningsGet.Raise(); },
        [] {
            const Base::Ref<PetData> pet = PetsList::Instance()->GetPetDataByID(0);
            Page_Shop::onFTUEDailyDealPurchased.Raise({EggReward(pet, 1)}, {pet->GetSnapshot()});
        },
    };
    for (int index = 0; const auto& raise : events) {
        // The index is raised here, so further down it equals the number of events raised so far:
        // one hide is expected after the first and two after the second.
        SCOPED_TRACE(index++);
        Panel().OpenShop();
        RunSeconds(0.5f);
        raise();
        EXPECT_FALSE(PagesPanel::PagesVisible());
        EXPECT_EQ(hides, index);
    }
}

TEST_F(ShellTest, TheShopShortcutLeavesTheShopOpenHoweverOftenItIsUsed) {
    Panel().Unlocked();
    Panel().OpenShop();
    // A shortcut that worked as a switch would close the shop on the second use.
    Panel().OpenShop();
    EXPECT_TRUE(PagesPanel::PagesVisible());
    EXPECT_TRUE(Slot(PagesPanel::kShopPage).Selected());
}

// A claimed milestone leads to the time-travel page, which rises in place instead of sliding in from the last page.
TEST_F(ShellTest, AClaimedMilestoneRaisesTheTimeTravelPageInPlace) {
    Panel().Unlocked();
    // Starts from the shop so that there is a last page to slide in from.
    Panel().SetPage(PagesPanel::kShopPage);
    const auto milestones = DesignData().GetMetagoalRewardDataContainer();
    const MetagoalRewardData* milestone = milestones->GetPowerUpMetagoalRewardData(PowerUpID::Meteor);
    ASSERT_TRUE(milestone);

    Popup_Metagoal::onMetagoalRewardClaimed.Raise(*milestone);
    // One frame is too short for a slide. The new page must already be fully visible and the shop
    // gone.
    RunFrames(1);
    EXPECT_TRUE(PagesPanel::PagesVisible());
    EXPECT_EQ(PagesPanel::CurrentPageIndex(), PagesPanel::kTimeTravelPage);
    EXPECT_TRUE(Slot(PagesPanel::kTimeTravelPage).Selected());
    EXPECT_EQ(The<CanvasGroup>("Page_TimeTravel").alpha, 1);
    EXPECT_EQ(The<CanvasGroup>("Page_Shop").alpha, 0);
}

// The list of milestones is only as tall as its rows, up to two of them: one row leaves no empty band under it.
TEST_F(ShellTest, TheTimeTravelPageGivesTheRoomOfAMissingMilestoneRowToTheStone) {
    Slot(PagesPanel::kTimeTravelPage).Click();
    RunSeconds(0.5f);
    // The tier at the start must give a single row, as the case of two rows would fill the list
    // and hide a wrong height.
    ASSERT_EQ(The<Page_TimeTravel>("Page_TimeTravel").MetagoalRowCount(), 1);
    const float list = The<Engine::RectTransform>("_metagoalRewardScrollRect").Height();
    const float row = The<Engine::RectTransform>("_metagoalRewardContainer").Height();
    // Two heights of zero would agree as well.
    EXPECT_GT(row, 0);
    EXPECT_NEAR(list, row, 1);
}

// A list of milestones that drifts comes up on its first row whole, and drifts only once the page is up.
TEST_F(ShellTest, TheTimeTravelPageOpensOnItsFirstMilestoneWholeAndDriftsAMomentLater) {
    // High enough for more rows than the list shows at once, without which it would have no reason
    // to drift.
    Statistics().SetHighestTierReached(40);
    Slot(PagesPanel::kTimeTravelPage).Click();
    RunSeconds(1);
    Panel().HidePages(true);
    // Out of view the list has drifted on.
    RunSeconds(3);
    // On this second opening the list must go back to its first row and forget how far it had
    // moved while hidden.
    Slot(PagesPanel::kTimeTravelPage).Click();
    RunSeconds(1);
    ASSERT_GT(The<Page_TimeTravel>("Page_TimeTravel").MetagoalRowCount(), 2);
    // A function and not a value, because the row moves with the drifting container and is
    // measured twice.
    const auto firstRowTop = [] {
        return The<Engine::RectTransform>("_metagoalRewardContainer")
            .Owner()
            .Child(0)
            .Get<Engine::RectTransform>()
            ->WorldRect()
            .Max()
            .y;
    };
    const float top = The<Engine::RectTransform>("_metagoalRewardScrollRect").WorldRect().Max().y;
    EXPECT_NEAR(firstRowTop(), top, 0.5f);
    RunSeconds(3);
    // The row has moved up past the top of the list, so the drift has begun.
    EXPECT_GT(firstRowTop(), top + 10);
}

TEST_F(ShellTest, DiamondsCountUpAfterAPauseAndFromTheNumberShown) {
    // Sets the number at once, without counting, to have a known start.
    The<TopBar>("TopBar").UpdateDiamondsDisplay(120, false);
    Player().SetDiamonds(170);
    // Still within the pause before counting. At one second the count is halfway, (120 + 170) / 2
    // = 145, give or take 3 for the frame it falls on.
    RunSeconds(0.45f);
    EXPECT_EQ(TextOf("diamondsCounter/label"), "120");
    RunSeconds(0.55f);
    const std::string halfway = TextOf("diamondsCounter/label");
    EXPECT_NEAR(std::stoi(halfway), 145, 3);

    // A new amount in the middle of a count: the number shown stays through a new pause and then
    // climbs from there, without first jumping to 170.
    Player().SetDiamonds(1500);
    RunSeconds(0.45f);
    EXPECT_EQ(TextOf("diamondsCounter/label"), halfway);
    RunSeconds(1.2f);
    EXPECT_EQ(TextOf("diamondsCounter/label"), "1 500");
}

TEST_F(ShellTest, TheGoldOfTierOneThousandHasASuffix) {
    Player().SetGold(GameManager::GetOverallVoxelEarningsAtTier(1000) * 1'000'000'000);
    // Five characters of digits and point followed by letters, so the number must be shortened and
    // its suffix must exist.
    EXPECT_THAT(TextOf("goldCounter/label"), testing::MatchesRegex("[0-9.]{5}[a-z]+"));
}

TEST_F(ShellTest, NoNumberAtTheBossOfTierOneThousandLacksASuffix) {
    // Sets up large numbers in several places at once, through pet, gold and swipe power, so that
    // many labels have something to shorten.
    PetsList::Instance()->GetPetDataByID(0)->SetUnlocked(true);
    WorldData::Instance()->SetTierCount(1000);
    WorldData::Instance()->SetWorldCount(10);
    Player().SetGold(GameManager::GetOverallVoxelEarningsAtTier(1000) * 1000);
    Player().SwipePower()->SetLevel(1000);
    RunSeconds(3);
    // The largest numbers belong to the boss, so the labels are worth reading only if it is really
    // there.
    ASSERT_TRUE(WorldManager::Instance()->IsBoss());
    for (const auto& label : Engine::Scene::FindAll<Engine::Label>())
        EXPECT_THAT(label->PlainText(), testing::Not(testing::HasSubstr("??")));
}

TEST_F(ShellTest, AnArrivingCoinBumpsTheGoldIconAlone) {
    const auto scaleOf = [](std::string_view icon) { return The<Engine::Image>(icon).Owner().LocalScale().x; };
    // The burst is spawned just to have one to name in the event. The icon jumps within the call,
    // before a frame has run.
    TargetBurst::onParticleReachedTarget.Raise(Spawn<TargetBurst>());
    EXPECT_GT(scaleOf("goldCounter/icon"), 1.1f);
    EXPECT_EQ(scaleOf("diamondsCounter/icon"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(scaleOf("goldCounter/icon"), 1);
}

TEST_F(ShellTest, TheHudComesBackBehindAScreenThatIsFullyWhite) {
    const Engine::Image& white = The<Engine::Image>("whiteOverlay");
    const CanvasGroup& hud = The<CanvasGroup>("Hud");
    // Both alphas are noted inside the event, as they go on changing afterwards and the moment
    // itself could not be read later.
    std::vector<float> whiteAndHud;
    UIMainCanvas::Instance()->OnTimeTravelWhiteOverlayCompleted.Add(&listener,
                                                                    [&] { whiteAndHud = {white.Alpha(), hud.alpha}; });
    GameManager::onTimeTravelStarted.Raise();
    // The HUD stops taking touches as soon as the travel starts, before it has faded.
    EXPECT_FALSE(hud.blocksRaycasts);
    UIMainCanvas::Instance()->OnGreatstoneExplosion();
    RunSeconds(1.5f);
    // A second and a half after the explosion the HUD is gone and the white has not begun, so the
    // world is in plain view.
    EXPECT_EQ(hud.alpha, 0);
    EXPECT_FALSE(white.IsEnabled());

    RunUntil([&] { return !whiteAndHud.empty(); });
    // The HUD is back at full strength at the very moment the screen is fully white, so its return
    // cannot be seen.
    EXPECT_THAT(whiteAndHud, testing::ElementsAre(1, 1));
    RunSeconds(2.2f);
    EXPECT_FALSE(white.IsEnabled());
}

}  // namespace
}  // namespace Game
