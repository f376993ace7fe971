
/*
 * Tests the guided introduction, from the rules that choose a step to the dialog box, hand, arrows
 * and bar covers that present it. The fixture jumps to a step through the dialog box, and the
 * tests then change world, tier or statistics, raise game events or click slots. Steps are ordered
 * by their enum value, and several tests rely on that to walk through them or to expect the next
 * one. Events are recorded in the order heard, so an unlock that is missing, repeated or out of
 * place is noticed.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_QuitAppConfirmation.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/BarBlockers.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/FTUEStep.h"
#include "Game/UI/Tutorial/TutorialRules.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Tutorial/UI_FTUEHand.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"
#include "Game/UI/Upgrades/UIUpgradePanel.h"
#include "Game/World/WorldManager.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

using enum FTUEState;
using Display = UIDialogBox::Display;
using testing::ElementsAre;

TEST(TutorialRules, ATierMovesTheStepOnAndNeverBack) {
    struct Case {
        FTUEState step;
        int tier;
        FTUEState expected;
    };
    // The last argument of StepAtTier is the tier of the time travel, here 10. Each tier has a
    // step it leads to at least: tier 5 lifts ReachTier4 to CollectGiftBox but leaves LevelUpPet,
    // which is further on. Tier 9 changes nothing for ReachTimeTravelTier, while tier 10 brings
    // even CollectGiftBox to PerformTimeTravel.
    for (const auto& [step, tier, expected] : std::initializer_list<Case>{{Defeat1Boss, 1, Defeat1Boss},
                                                                          {Welcome, 2, FindEgg},
                                                                          {AssignCompanion, 2, AssignCompanion},
                                                                          {FindEgg, 3, UpgradeCompanion},
                                                                          {ReachTier4, 5, CollectGiftBox},
                                                                          {LevelUpPet, 5, LevelUpPet},
                                                                          {DailyDeal, 6, ActivateTempBoost},
                                                                          {ReachTier8, 7, ReachTier8},
                                                                          {ReachTier8, 8, ClaimAchievement},
                                                                          {ReachTimeTravelTier, 9, ReachTimeTravelTier},
                                                                          {CollectGiftBox, 10, PerformTimeTravel},
                                                                          {Complete, 10, Complete}})
        EXPECT_EQ(TutorialRules::StepAtTier(step, tier, 10), expected) << Base::EnumName(step) << " at " << tier;
}

class TutorialTest : public GameTest {
protected:
    static UIDialogBox& Box() { return *Engine::Scene::FindFirst<UIDialogBox>(); }
    static FTUEState Step() { return Player().CurrentFTUEState(); }
    static PetData& FirstPet() { return *Player().GetPetDatas().front(); }
    static BottomBarSlot& Slot(int page) { return *PagesPanel::Instance()->GetBottomBarSlots()[page]; }
    // Accepts a plain name or a path with slashes, which is needed where a part's name occurs more
    // than once in the box.
    static Engine::SceneObject& Part(std::string_view name) { return *Box().Owner().Find(name); }

    void GoTo(FTUEState step) {
        Box().SetFTUEState(step, false);
        // Jumping past the first egg gives its pet, which would hatch over the step under test.
        Engine::Scene::FindFirst<PetsPopupSystem>()->CancelPlayUnlockPetFlow();
        // Gives the box time to show the new step before the test goes on.
        RunSeconds(0.5);
    }

    void EnterWorld(int world) {
        WorldData::Instance()->SetWorldCount(world);
        RunSeconds(2);
    }

    // Hears only what is raised after this call, so tests place it after the setup whose events
    // they do not want to see.
    void RecordEvents() {
        const std::pair<Base::Event<>*, std::string> events[] = {{&FTUE::onUpgradesMenuUnlock, "upgrades"},
                                                                 {&FTUE::onPetsUpgradesUnlock, "pets"},
                                                                 {&FTUE::onShopUnlock, "shop"},
                                                                 {&FTUE::onTempBoostUnlock, "boosts"},
                                                                 {&FTUE::onAchievementsUnlock, "achievements"},
                                                                 {&FTUE::onTimeTravelMenuUnlock, "time travel"},
                                                                 {&FTUE::onFTUEComplete, "complete"}};
        // The name is captured by value, because the table of events is gone once this function
        // returns while the callbacks live on.
        for (const auto& [event, name] : events)
            event->Add(&listener, [this, name] { heard.push_back(name); });
        FTUE::onFTUEStateChanged.Add(&listener, [this](FTUEState step) { heard.push_back(Base::EnumName(step)); });
    }

    std::vector<std::string> heard;
};

TEST_F(TutorialTest, AJumpUnlocksAllThatItPassesOnceAndGivesTheFirstPet) {
    GoTo(Defeat1Boss);
    RecordEvents();
    // Passing several steps at once raises every unlock on the way but reports only the step
    // arrived at: "pets" and then UpgradeCompanion.
    WorldData::Instance()->SetTierCount(3);
    EXPECT_TRUE(FirstPet().IsInDeck());
    WorldData::Instance()->SetTierCount(10);
    // One tier further, and then a step back, must not raise the unlocks again; only the change of
    // step is heard.
    WorldData::Instance()->SetTierCount(11);
    Box().GoToPreviousFTUEState();
    EXPECT_THAT(heard, ElementsAre("pets", "UpgradeCompanion", "shop", "boosts", "achievements", "time travel",
                                   "PerformTimeTravel", "ReachTimeTravelTier"));
}

TEST_F(TutorialTest, AFactCountsOnlyInItsOwnStep) {
    const std::pair<FTUEState, std::function<void()>> facts[] = {
        {AssignCompanion, [] { PetData::onPetAddedToDeck.Raise(FirstPet(), 0); }},
        {UpgradeCompanion, [] { Player().PetsCriticalChance()->IncreaseLevel("test"); }},
        {CollectGiftBox, [] { Box().OnGiftBoxRewardCollected(); }},
        {DailyDeal, [] { Box().OnDailyDealPurchased(); }},
        {LevelUpPet, [] { PetData::onPetLevelUpgraded.Raise(FirstPet(), 2); }},
        {ActivateTempBoost, [] { Box().OnAllTempBoostsEnabled(); }},
        {ClaimAchievement, [] { Box().OnAchievementRewardCollected(); }}};
    // Passes the early steps before the loop, so that each round starts from a step beyond the
    // first egg.
    GoTo(FindEgg);
    for (const auto& [step, ownFact] : facts) {
        GoTo(step);
        // Raises the facts of all the other steps first. None may move the tutorial on, now or
        // later by being remembered.
        for (const auto& [otherStep, fact] : facts) {
            if (otherStep != step)
                fact();
        }
        EXPECT_EQ(Step(), step);
        ownFact();
        // One fact advances by exactly one step, so the stored number is compared with the enum
        // value plus one.
        EXPECT_EQ(Player().FtueState(), static_cast<int>(step) + 1);
    }
    // The pet was only passed along as an event argument, and its unlocking was cancelled by GoTo,
    // so it must still be locked.
    EXPECT_FALSE(FirstPet().IsUnlocked());
}

TEST_F(TutorialTest, AnUpgradeThatIsAskedForCanAlwaysBePaid) {
    GoTo(PurchaseUpgrade);
    EXPECT_EQ(Player().Gold(), 0);
    EnterWorld(10);
    EXPECT_TRUE(UIDialogBox::IsBlockingTouch());
    // The player had no gold, and the box has topped it up to exactly the price of the upgrade it
    // asks for.
    EXPECT_EQ(Player().Gold(), Player().SwipePower()->GetPriceAtCurrentLevel());
    // The top-up only fills a gap: a player who has more than the price keeps all of it.
    Player().SetGold(1'000'000);
    Box().RefreshDisplay();
    EXPECT_EQ(Player().Gold(), 1'000'000);

    Player().SetGold(0);
    GoTo(UpgradeCompanion);
    EXPECT_EQ(Player().Gold(), Player().PetsDamagesMultiplier()->GetPriceAtCurrentLevel());
    Player().SetGold(40);
    // Levelling a different stat does not complete this step, but the missing gold is made up
    // again, from 40 to 100.
    Player().CriticalStrength()->IncreaseLevel("test");
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_EQ(Step(), UpgradeCompanion);
}

TEST_F(TutorialTest, APlayerWithoutGoldIsNotStrandedBehindTheCover) {
    GoTo(PurchaseUpgrade);
    EnterWorld(10);
    UIUpgradePanel& panel = *PagesPanel::Instance()->Owner().Find("swipePower")->Get<UIUpgradePanel>();
    // Two upgrades are needed to leave the step. After the first has used up the gold, the second
    // must be affordable too, as the cover leaves no way to earn any.
    for (int level = 1; level < 3; ++level) {
        ASSERT_TRUE(panel.IsUpgradable()) << level;
        panel.IncreaseStatLevel();
    }
    EXPECT_EQ(Step(), Defeat1Boss);
    EXPECT_EQ(Player().Gold(), 0);
}

TEST_F(TutorialTest, ThePromptOfTheWelcomeBlinksAfterTwoSeconds) {
    const Engine::Label& prompt = *Part("tapToContinueText").Get<Engine::Label>();
    // Checked at 1.9 and at 2.1 seconds, just before and just after the prompt is due.
    RunSeconds(1.9);
    EXPECT_FALSE(prompt.IsEnabled());
    RunSeconds(0.2);
    EXPECT_TRUE(prompt.IsEnabled());

    std::vector<float> alphas;
    // The 70 frames are enough to see the prompt both nearly transparent and nearly opaque, so it
    // really blinks and is not merely dimmed.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        alphas.push_back(prompt.Alpha());
    }
    EXPECT_LT(std::ranges::min(alphas), 0.1f);
    EXPECT_GT(std::ranges::max(alphas), 0.9f);
}

TEST_F(TutorialTest, TheHandGivesWayToARealFinger) {
    namespace Feed = Engine::Input::Feed;
    const Engine::Image& hand =
        *Engine::Scene::FindFirst<UI_FTUEHand>()->Owner().Find("handImage")->Get<Engine::Image>();
    GoTo(DestroyBlocks);
    RunSeconds(3);
    EXPECT_TRUE(hand.IsEnabled());

    Base::Vec2 finger = Engine::Screen::Size() / 2.0f;
    Feed::MouseDown(Engine::MouseButton::Left, finger);
    // The finger is moved by 25 units in each of six frames, so it is a real swipe and not just a
    // touch.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        Feed::MouseMove(finger += Base::Vec2(25, 0));
    }
    EXPECT_FALSE(hand.IsEnabled());
    Feed::MouseUp(Engine::MouseButton::Left, finger);
    // Once the finger is lifted, the hand must come back within three frames.
    RunFrames(3);
    EXPECT_TRUE(hand.IsEnabled());
}

TEST_F(TutorialTest, EveryStepShowsATextThatFitsAndTheRightOnesAreForced) {
    const auto forcedSteps = [&] {
        std::vector<int> forced;
        for (int step = 0; step <= static_cast<int>(Complete); ++step) {
            Box().SetFTUEState(static_cast<FTUEState>(step), true);
            Box().RefreshDisplay();
            RunFrames();
            for (const auto& label : Box().Owner().GetAllInChildren<Engine::Label>()) {
                // A percent sign or an underscore in the shown text would point to a placeholder
                // left unfilled or a text key left untranslated.
                EXPECT_EQ(label->PlainText().find_first_of("%_"), std::string::npos) << label->Text();
                // Text may shrink to fit, but by no more than a tenth: a font size of 40 must
                // still be shown at 36 or larger.
                EXPECT_GE(label->ShownFontSize(), 0.9f * label->FontSize()) << label->Text();
            }
            if (UIDialogBox::IsBlockingTouch())
                forced.push_back(step);
        }
        return forced;
    };
    // Which steps block touch depends on world and tier, so the walk is repeated for four
    // situations. The first and the last step block in each of them; world 10 adds the steps that
    // need a visit to a page, and tier 5 adds step 11.
    EXPECT_THAT(forcedSteps(), ElementsAre(0, 18));
    WorldData::Instance()->SetWorldCount(10);
    EXPECT_THAT(forcedSteps(), ElementsAre(0, 2, 5, 7, 9, 13, 15, 18));
    WorldData::Instance()->SetTierCount(5);
    EXPECT_THAT(forcedSteps(), ElementsAre(0, 2, 5, 7, 9, 11, 13, 15, 18));
    // Back in world 1 at tier 5, step 10 blocks instead, and those tied to the higher world no
    // longer do.
    WorldData::Instance()->SetWorldCount(1);
    EXPECT_THAT(forcedSteps(), ElementsAre(0, 10, 18));
}

TEST_F(TutorialTest, AProfileThatHasTravelledLoadsComplete) {
    GoTo(ReachTier6);
    Quit();
    Boot();
    EXPECT_EQ(Step(), ReachTier6);
    EXPECT_EQ(UIDialogBox::CurrentDisplay(), Display::SimpleGauge);
    EXPECT_FALSE(PopupManager::Instance()->CanDisplayNewPopup());

    // A time travel on record contradicts a tutorial still at ReachTier6. The next start logs an
    // error and settles this by completing the tutorial.
    Statistics().SetTimeTravelsPerformed(1);
    Quit();
    // Subscribed between Quit and Boot, so the events raised while loading are heard. Every unlock
    // comes once and in order, with no change of step reported.
    RecordEvents();
    Testing::ExpectError("FTUE is in a weird state.");
    Boot();
    EXPECT_THAT(heard, ElementsAre("upgrades", "pets", "shop", "boosts", "achievements", "time travel", "complete"));
    EXPECT_EQ(Step(), Complete);
    EXPECT_TRUE(Player().PageRunesUnlocked());
    EXPECT_FALSE(UIDialogBox::IsDisplayingSomething());

    // Deleting the profile starts the tutorial over, and its welcome covers the screen again.
    Player().DeleteData(true);
    EXPECT_TRUE(UIDialogBox::IsBlockingTouch());
}

TEST_F(TutorialTest, TheFirstTimeTravelLeadsThroughARuneToTheMilestones) {
    GoTo(PerformTimeTravel);
    EXPECT_EQ(UIDialogBox::CurrentDisplay(), Display::PetArt);
    Slot(PagesPanel::kTimeTravelPage).Click();
    RunSeconds(1);
    EXPECT_EQ(UIDialogBox::CurrentDisplay(), Display::Simple);

    // The count is raised before the event, so that whoever hears the event already finds the
    // first travel recorded.
    Statistics().SetTimeTravelsPerformed(1);
    GameManager::onTimeTravel.Raise();
    RunSeconds(3);
    EXPECT_TRUE(UIDialogBox::IsBlockingTouch());
    EXPECT_FALSE(Part("framesRectAnchor/framePetArt/tapToContinueText").Get<Engine::Label>()->IsEnabled());
    // The upgrades page is locked and the arrow points at the runes, which leaves the player one
    // way to go.
    EXPECT_TRUE(Slot(PagesPanel::kUpgradesPage).Locked());
    EXPECT_TRUE(Slot(PagesPanel::kRunesPage).GetUIFocusArrow()->IsVisible());

    Slot(PagesPanel::kRunesPage).Click();
    EXPECT_FALSE(UIDialogBox::IsDisplayingSomething());
    EXPECT_FALSE(Slot(PagesPanel::kRunesPage).GetUIFocusArrow()->IsVisible());

    // A popup is open when the rune gains its level, and it holds back the end of this part of the
    // tutorial. Only after it closes do the pages go away and the upgrades slot unlock.
    Popup& popup = PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_QuitAppConfirmation);
    RuneStat::onRuneLevelChanged.Raise(*Player().RuneStats().front(), false);
    EXPECT_TRUE(UIDialogBox::IsInRuneFTUE());
    popup.HidePopup();
    RunSeconds(1);
    EXPECT_FALSE(UIDialogBox::IsInRuneFTUE());
    EXPECT_FALSE(PagesPanel::PagesVisible());
    EXPECT_FALSE(Slot(PagesPanel::kUpgradesPage).Locked());

    Engine::Scene::FindFirst<UI_FTUEMetagoal>()->Hide();
    // The return to the main screen is delayed: not yet after 2.4 seconds, but done by 2.6.
    RunSeconds(2.4);
    EXPECT_FALSE(GameManager::IsOnMainScreen());
    RunSeconds(0.2);
    EXPECT_TRUE(GameManager::IsOnMainScreen());
}

TEST_F(TutorialTest, AnArrowOnTheBarFollowsItsStepsAndStepsAsideForPagesAndPopups) {
    const UIFocusArrow& arrow = *Slot(PagesPanel::kTimeTravelPage).GetUIFocusArrow();
    EXPECT_FALSE(arrow.IsVisible());
    GoTo(PerformTimeTravel);
    EXPECT_TRUE(arrow.IsVisible());

    Slot(PagesPanel::kUpgradesPage).Click();
    // Closing a popup must not bring the arrow back while a page is still open; it returns only
    // when the pages are hidden as well.
    PopupManager::Instance()->OpenPopup<Popup_QuitAppConfirmation>().HidePopup();
    EXPECT_FALSE(arrow.IsVisible());
    RunSeconds(1);
    PagesPanel::Instance()->HidePages(true);
    EXPECT_TRUE(arrow.IsVisible());

    Popup& popup = PopupManager::Instance()->OpenPopup<Popup_QuitAppConfirmation>();
    EXPECT_FALSE(arrow.IsVisible());
    popup.HidePopup();
    EXPECT_TRUE(arrow.IsVisible());
}

TEST_F(TutorialTest, TheEventTutorialCoversTheBars) {
    // Raises a state and returns whether the top and the bottom cover are active, in that order.
    const auto coversAfter = [](TLE_FTUEState state) {
        TLE_FTUEevents::onTLE_FTUEStateChanged.Raise(state);
        return std::pair(Engine::Scene::FindFirst<UI_TopBarBlocker>()->Owner().Find("topBarCover")->IsActive(),
                         Engine::Scene::FindFirst<UI_BottomBarBlocker>()->Owner().Find("bottomBarCover")->IsActive());
    };
    EXPECT_EQ(coversAfter(TLE_FTUEState::BUY_PET), std::pair(false, true));
    EXPECT_EQ(coversAfter(TLE_FTUEState::SHOP_MENU), std::pair(true, true));
    // The same state gave an uncovered top bar at first. It leaves the top cover as it finds it,
    // so the cover put up by SHOP_MENU stays until COMPLETE removes both.
    EXPECT_EQ(coversAfter(TLE_FTUEState::BUY_PET), std::pair(true, true));
    EXPECT_EQ(coversAfter(TLE_FTUEState::COMPLETE), std::pair(false, false));
}

}  // namespace
}  // namespace Game
