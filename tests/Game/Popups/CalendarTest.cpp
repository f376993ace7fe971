/*
 * Opens the daily calendar on a chosen count of connected days and a chosen collected flag, then
 * checks what it shows and what it pays. The state goes into the player's save first and the popup
 * opens on it; after that the tests act through buttons, the back key, raised adverts or a panel
 * directly, and read the result back from the save. Seven panels stand for the days, first for the
 * initial days and then for the cycle that follows them. The recurring rule is that a day pays
 * once, by whichever way it is taken.
 */
#include "Base/DateTime.h"
#include "Engine/Input/Input.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/UIMetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/Popup_Calendar.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"

namespace Game {
namespace {

using Status = UIDailyConnectionRewardPanel::Status;

MetaReward Diamonds(int amount) {
    return {MetaRewardType::HardCurrency, amount};
}

// The amount counts eggs for an eggs reward and stays at 1 for an unlock.
MetaReward PetReward(MetaRewardType type, const PetData& pet, int amount = 1) {
    return {type, nullptr, amount, std::nullopt, pet.ID()};
}

class CalendarTest : public GameTest {
protected:
    CalendarTest() { SkipTutorial(); }

    // Both values are set before the popup opens, so that its first display already matches them.
    // The half second lets the opening finish before a test presses anything.
    Popup_Calendar& Open(int connections, bool collected) {
        Player().SetDailyConnections(connections);
        Player().SetDailyRewardCollected(collected);
        Popup_Calendar& popup = PopupManager::Instance()->OpenPopup<Popup_Calendar>();
        RunSeconds(0.5);
        return popup;
    }

    static std::vector<Engine::Ref<UIDailyConnectionRewardPanel>> Panels(Popup_Calendar& popup) {
        return popup.Owner().GetAllInChildren<UIDailyConnectionRewardPanel>(true);
    }

    // One digit per panel, first day first, so a whole calendar compares as one string. This holds
    // while the status values stay below 10.
    static std::string Statuses(Popup_Calendar& popup) {
        std::string text;
        for (const auto& panel : Panels(popup))
            text += std::to_string(static_cast<int>(panel->CurrentStatus()));
        return text;
    }

    static bool Shows(Popup_Calendar& popup, std::string_view name) { return popup.Owner().Find(name)->IsActive(); }
    // The cross is judged by whether it takes touches, not by its active state as the buttons are.
    static bool ShowsCross(Popup_Calendar& popup) {
        return popup.Owner().Find("cross")->Get<Engine::CanvasGroup>()->blocksRaycasts;
    }
    static Engine::Button& ButtonOf(Popup_Calendar& popup, std::string_view name) {
        return *popup.Owner().Find(name)->Get<Engine::Button>();
    }

    // The key is only fed to the input here; the popup reacts when the frames run.
    void PressBack() {
        Engine::Input::Feed::KeyPress(Engine::Key::Back);
        RunFrames();
    }

    // Gives the first pet of that rarity that is still locked, so that unlocking it in a test is a
    // real change. It throws when none is left, rather than handing back a pet in the wrong state.
    // Two calls for one rarity give the same pet unless it was unlocked in between.
    static PetData& PetOf(PetRarity rarity) {
        for (const auto& pet : PetsList::Instance()->GetAllPetDatas()) {
            if (pet->GetRarity() == rarity && !pet->IsUnlocked())
                return *pet;
        }
        throw std::runtime_error("No such pet");
    }
};

TEST_F(CalendarTest, TheDaysShowWhereTheCalendarStands) {
    // With three connections and nothing collected, days one and two are taken, day three can be
    // taken and the rest are not available: 1103333. Once day three is collected it turns to 1 and
    // day four starts waiting: 1112333. After day seven no panel waits, because the next day
    // belongs to the cycle.
    struct Case {
        int connections;
        bool collected;
        std::string statuses;
        bool collectable;
    };
    // Collectable 0, collected 1, waiting 2, not available 3. The eighth day is the first of the cycle.
    const Case cases[] = {
        {3, false, "1103333", true}, {3, true, "1112333", false},  {7, true, "1111111", false},
        {8, false, "0333333", true}, {0, false, "3333333", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.connections, each.collected));
        Popup_Calendar& popup = Open(each.connections, each.collected);
        EXPECT_EQ(Statuses(popup), each.statuses);
        EXPECT_EQ(popup.CanCollectCurrentDailyReward(), each.collectable);
        // The cross shows whenever there is nothing left to take.
        EXPECT_EQ(ShowsCross(popup), !each.collectable);
        // The collect button stays visible after the day is taken and goes only when no day is
        // counted, whereas the double button is judged by whether it can be pressed.
        EXPECT_EQ(Shows(popup, "collectButton"), each.connections > 0);
        EXPECT_EQ(ButtonOf(popup, "doubleButton").IsInteractable(), each.collectable);
        // Closed before the next case, so that each one is shown by a fresh opening on its own
        // state.
        popup.HidePopup();
        RunSeconds(0.5);
    }
}

// The event's pearls show on every day while the loot pays them, on the days taken before it too, and on none once the
// phase has moved on while the calendar is open (the start's own check, the loot's end): what shows is what pays.
TEST_F(CalendarTest, TheEventsPearlsShowWhileTheLootPaysThem) {
    const auto tiles = [](Popup_Calendar& popup) { return std::ssize(popup.Owner().GetAllInChildren<UIMetaReward>()); };
    // The loot as the save has it, before its dates are read.
    Player().SetTLEPhase(static_cast<int>(TLEPhase::LOOT));
    ASSERT_TRUE(TLEManager::LootActive());
    Popup_Calendar& popup = Open(1, false);
    EXPECT_EQ(tiles(popup), 15);
    popup.OnCollectRewardButtonClicked();
    EXPECT_EQ(Player().TLECurrency(), 10);
    popup.HidePopup();
    RunSeconds(0.5);

    // Day four has taken days before it, and the tile count is still 15, so collected days keep
    // their pearls on show.
    Popup_Calendar& again = Open(4, false);
    EXPECT_EQ(tiles(again), 15);
    // The phase changes under the open popup, which gets two frames to notice. The tiles drop from
    // 15 to 9 without a reopening.
    Player().SetTLEPhase(static_cast<int>(TLEPhase::SHOP_ONLY));
    RunFrames(2);
    EXPECT_EQ(tiles(again), 9);
    again.OnCollectRewardButtonClicked();
    // Still the 10 from the first collection: the day is taken, but its pearls are no longer paid.
    EXPECT_EQ(Player().TLECurrency(), 10);
}

TEST_F(CalendarTest, TheBackKeyTakesTheDayOnceAndThenCloses) {
    const int diamonds = Player().Diamonds();
    const int firstDay =
        DesignData().GetDailyConnectionRewardData()->initialDailyConnectionRewardDatas[0].GetRewardTypeAmount(
            MetaRewardType::HardCurrency);
    Popup_Calendar& popup = Open(1, false);
    // While a day can be taken, the back key collects it and leaves the popup open. Only the
    // second press closes, and it must not pay again.
    PressBack();
    EXPECT_EQ(Player().Diamonds(), diamonds + firstDay);
    EXPECT_TRUE(Player().DailyRewardCollected());
    EXPECT_EQ(Statuses(popup), "1233333");
    PressBack();
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(Player().Diamonds(), diamonds + firstDay);
}

// Day seven has no following panel to set waiting, so both buttons go dead and the cross is the
// way out.
TEST_F(CalendarTest, TheLastDayOnceTakenOffersNothingMore) {
    Popup_Calendar& popup = Open(7, false);
    popup.OnCollectRewardButtonClicked();
    EXPECT_EQ(Statuses(popup), "1111111");
    EXPECT_FALSE(ButtonOf(popup, "collectButton").IsInteractable());
    EXPECT_FALSE(ButtonOf(popup, "doubleButton").IsInteractable());
    EXPECT_TRUE(ShowsCross(popup));
}

TEST_F(CalendarTest, APetThatADayGivesIsObtainedThroughTheCalendar) {
    const auto& days = DesignData().GetDailyConnectionRewardData()->initialDailyConnectionRewardDatas;
    // The day is searched for by its reward and not by a fixed position, so the design can move
    // the pet to another day. The assertion below must come before day is dereferenced, as the
    // search gives the end when no day unlocks a pet.
    const auto day = std::ranges::find_if(days, [](const auto& each) {
        return std::ranges::any_of(each.rewards,
                                   [](const MetaReward& reward) { return reward.Is(MetaRewardType::UnlockPet); });
    });
    ASSERT_NE(day, days.end());
    const int petID = std::ranges::find_if(day->rewards, [](const MetaReward& reward) {
                          return reward.Is(MetaRewardType::UnlockPet);
                      })->Index();
    PopupManager& popups = *PopupManager::Instance();
    popups.OpenPopup<Popup_PetDetails>().DisplayInventoryPet(PetsList::Instance()->FindPetData(petID));
    RunSeconds(0.5);
    // Obtaining such a pet does not unlock it on the spot: the details popup gives way to the
    // calendar.
    popups.GetPopup<Popup_PetDetails>().OnObtainButtonClicked();
    RunSeconds(0.5);
    EXPECT_TRUE(popups.IsPopupVisible(PopupTypeEnum::Popup_Calendar));
    EXPECT_FALSE(popups.IsPopupVisible(PopupTypeEnum::Popup_PetDetails));
}

// With a count of 0 there is no current day, so the first press already closes, and the collected
// flag must stay unset for the day to come.
TEST_F(CalendarTest, WithoutACountedDayTheBackKeyClosesAndPaysNothing) {
    const int diamonds = Player().Diamonds();
    Popup_Calendar& popup = Open(0, false);
    PressBack();
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(Player().Diamonds(), diamonds);
    EXPECT_FALSE(Player().DailyRewardCollected());
}

TEST_F(CalendarTest, TheAdvertDoublesTheDayAndNothingLatePaysAgain) {
    const int diamonds = Player().Diamonds();
    // Held by a Ref and not a plain reference, because the popup is gone before the test ends and
    // the Ref then tests false.
    const Engine::Ref<Popup_Calendar> popup = Open(6, false);  // the sixth day is 50 diamonds
    // Neither of these may pay: the first advert was watched but belongs to the gift box, the
    // second is the calendar's but was not completed.
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::GiftBox, true);
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleCalendarRewards, false);
    EXPECT_EQ(Player().Diamonds(), diamonds);
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleCalendarRewards, true);
    // The day's 50 times 2.
    EXPECT_EQ(Player().Diamonds(), diamonds + 100);

    // A second completed advert, arriving while the popup is still open, is refused with this
    // error and pays nothing. The expectation has to be set before the advert is raised.
    Testing::ExpectError("User tried to claim an unclaimable daily reward.");
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleCalendarRewards, true);
    EXPECT_EQ(Player().Diamonds(), diamonds + 100);
    // It closes by itself a second after the collection, and then hears no advert.
    RunSeconds(2);
    EXPECT_FALSE(popup);
    AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleCalendarRewards, true);
    EXPECT_EQ(Player().Diamonds(), diamonds + 100);
}

// With adverts removed the double button pays 2 x 50 on the click itself: no advert event is
// raised in this test.
TEST_F(CalendarTest, WithoutAdvertsTheOnlyButtonDoublesAtOnce) {
    Player().SetAdsRemoved(true);
    const int diamonds = Player().Diamonds();
    Popup_Calendar& popup = Open(6, false);
    EXPECT_FALSE(Shows(popup, "collectButton"));
    ButtonOf(popup, "doubleButton").onClick.Raise();
    RunFrames();
    EXPECT_EQ(Player().Diamonds(), diamonds + 100);
}

TEST_F(CalendarTest, ANewDayWhileOpenBindsThePanelsToTheCycle) {
    const auto& calendar = *DesignData().GetDailyConnectionRewardData();
    const int last = calendar.GetNbInitialDailyConnectionRewards();
    const int cycleFirst =
        calendar.cycleDailyConnectionRewardDatas[0].GetRewardTypeAmount(MetaRewardType::HardCurrency);
    // The first initial day and the first cycle day must pay differently, or the amount collected
    // below could not tell which list the panels are bound to.
    ASSERT_NE(cycleFirst,
              calendar.initialDailyConnectionRewardDatas[0].GetRewardTypeAmount(MetaRewardType::HardCurrency));

    Popup_Calendar& popup = Open(last, true);
    // The count goes up before the event is raised, so whoever hears the event already reads day
    // eight. No frame runs before the check: the panels must be rebound by the event itself.
    Player().IncreaseDailyConnections();
    GameManager::onNewConnectionDay.Raise();
    EXPECT_EQ(Statuses(popup), "0333333");
    EXPECT_FALSE(ShowsCross(popup));
    const int diamonds = Player().Diamonds();
    ButtonOf(popup, "collectButton").onClick.Raise();
    EXPECT_EQ(Player().Diamonds(), diamonds + cycleFirst);
}

TEST_F(CalendarTest, DaysThatDoNotMatchThePanelsOfferNothing) {
    // Leaves six days for seven panels. Day two is counted and not collected, yet a mismatch makes
    // every panel unavailable, and the back key closes without paying.
    DesignData().GetDailyConnectionRewardData()->initialDailyConnectionRewardDatas.pop_back();
    Testing::ExpectError("rewardCount / rewardPanels.Length mismatch 6 / 7");
    const int diamonds = Player().Diamonds();
    Popup_Calendar& popup = Open(2, false);
    EXPECT_EQ(Statuses(popup), "3333333");
    EXPECT_TRUE(ShowsCross(popup));
    PressBack();
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(Player().Diamonds(), diamonds);
}

TEST_F(CalendarTest, ADayPaysItsMultipleAndShowsItsEggsCommonsFirst) {
    // Both are looked up before either is unlocked, since the lookup skips unlocked pets.
    PetData& epic = PetOf(PetRarity::Epic);
    PetData& common = PetOf(PetRarity::Common);
    epic.Unlock();
    common.Unlock();
    const int epicEggs = epic.EggCount(), commonEggs = common.EggCount();
    UIDailyConnectionRewardPanel& day = *Panels(Open(2, false)).at(1);
    // Replaces the rewards of the second day, which is the one that can be taken with two
    // connections. The epic pet comes twice and before the common one, to test both the merging
    // and the sorting.
    day.Init({{Diamonds(50), PetReward(MetaRewardType::Eggs, epic, 5), PetReward(MetaRewardType::Eggs, common, 1),
               PetReward(MetaRewardType::Eggs, epic, 2)}});

    std::vector<std::pair<int, int>> shown;  // pet, eggs
    UIDailyConnectionRewardPanel::onDailyConnectionEggsRewardsDisplay.Add(
        &listener, [&shown](const std::vector<EggReward>& rewards, const std::vector<PetData::Snapshot>& snapshots) {
            // Each reward comes with one snapshot of a pet, so the two lists must be equally long.
            EXPECT_EQ(rewards.size(), snapshots.size());
            for (const EggReward& reward : rewards)
                shown.emplace_back(reward.petData->ID(), reward.eggCount);
        });
    std::vector<std::pair<int, bool>> analytics;
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollectedAnalytics.Add(
        &listener, [&analytics](int number, bool doubled) { analytics.emplace_back(number, doubled); });

    const int diamonds = Player().Diamonds();
    // Doubled, the 50 diamonds become 100, the epic eggs (5 + 2) x 2 = 14 in a single entry, and
    // the common egg 2, which is shown first though it was listed later.
    day.CollectRewards(2);
    EXPECT_EQ(Player().Diamonds(), diamonds + 100);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{common.ID(), 2}, {epic.ID(), 14}}));
    EXPECT_EQ(epic.EggCount(), epicEggs + 14);
    EXPECT_EQ(common.EggCount(), commonEggs + 2);
    // The day is reported counting from 1, so the panel at index 1 sends 2, together with whether
    // it was doubled.
    EXPECT_EQ(analytics, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(day.CurrentStatus(), Status::Collected);
    EXPECT_TRUE(Player().DailyRewardCollected());
    EXPECT_EQ(Statistics().DailyRewardsCollected(), 1);
}

TEST_F(CalendarTest, ThePetOfADayComesFirstAndItsBonusEggsAfterItsFlow) {
    PetData& pet = PetOf(PetRarity::Rare);
    Popup_Calendar& popup = Open(2, false);
    UIDailyConnectionRewardPanel& day = *Panels(popup).at(1);
    day.Init({{PetReward(MetaRewardType::UnlockPet, pet)}});
    int displays = 0;
    // Adds up eggs and not calls, so the 2 expected at the end is the number of bonus eggs.
    UIDailyConnectionRewardPanel::onDailyConnectionEggsRewardsDisplay.Add(
        &listener, [&displays](const auto& rewards, const auto&) { displays += rewards.at(0).eggCount; });

    // A pet can be unlocked only once, so doubling brings eggs beside it. The unlock itself is
    // immediate, while the eggs are held back as long as the unlock flow is on screen.
    day.CollectRewards(2);
    EXPECT_TRUE(pet.IsUnlocked());
    RunSeconds(1);
    const auto flow = PopupManager::Instance()->GetVisiblePopup<Popup_PetUnlockFlow>();
    ASSERT_TRUE(flow);
    EXPECT_EQ(displays, 0);
    // Hiding the flow is what releases the eggs: no frame runs between this and the check.
    flow->HidePopup();
    EXPECT_EQ(displays, 2);
}

TEST_F(CalendarTest, TheNextDayCountsDownToMidnight) {
    UIDailyConnectionRewardPanel& day = *Panels(Open(1, true)).at(1);
    const auto& text = *day.Owner().Find("readyInTextTimeLeft")->Get<Engine::Label>();
    // From 22:58:00 to midnight is 1:02:00, and from 23:59:30 it is 30 seconds, shown without
    // hours or minutes.
    for (const auto& [time, shown] : {std::pair{Base::DateTime(2027, 1, 4, 22, 58, 0), "1:02:00"},
                                      {Base::DateTime(2027, 1, 4, 23, 59, 30), "30"}}) {
        // The clock is set first, because the text is read straight after the status change,
        // without a frame in between.
        Engine::Time::SetNow(time);
        day.SetStatus(Status::Waiting);
        EXPECT_EQ(text.PlainText(), shown);
    }
    EXPECT_TRUE(day.Owner().Find("readyInTextobj")->IsActive());
    // One second more than the 30 that were left, so midnight has passed and the countdown must
    // hide itself.
    RunSeconds(31);
    EXPECT_FALSE(day.Owner().Find("readyInTextobj")->IsActive());
}

}  // namespace
}  // namespace Game
