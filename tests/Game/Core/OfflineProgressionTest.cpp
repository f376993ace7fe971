/*
 * Checks what an absence or a time skip pays and how the popups report it. The fixture equips a
 * pet in a game past the tutorial, and Away moves the clock while the focus is lost, so that the
 * return triggers the payment. Later cases open the skip summary with made-up rewards and follow
 * its reveal over time. Popups are closed and given a second to disappear before a loop opens the
 * next one, since they share one popup manager.
 */
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkip.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"
#include "Game/UI/UIParameters.h"

namespace Game {
namespace {

using Base::BigInteger;

class OfflineProgressionTest : public GameTest {
protected:
    OfflineProgressionTest() {
        SkipTutorial();
        // Offline earnings need something that works during the absence, so a pet is equipped and
        // a frame is run before any test leaves the game.
        EquipPet(0, 30);
        RunFrames();
    }

    // Focus lost for that long, and back.
    void Away(int64_t seconds) {
        // The focus has to be lost before the clock moves, or the time would not count as an
        // absence. Negative values set the clock back.
        runtime->SetFocus(false);
        Engine::Time::SetNow(Engine::Time::Now().AddSeconds(static_cast<double>(seconds)));
        runtime->SetFocus(true);
    }

    // A summary of a skip that brought eggs to each of these pets, its reveal under way.
    static Popup_TimeSkipSummary& OpenSummary(const std::vector<int>& petIds) {
        TimeSkipInfo info{.goldEarned = 100, .shardsEarned = 3};
        for (const int id : petIds)
            info.eggRewards.emplace_back(PetsList::Instance()->GetPetDataByID(id), 4);
        Popup_TimeSkipSummary& summary = PopupManager::Instance()->OpenPopup<Popup_TimeSkipSummary>();
        // Opening and filling are separate steps: Initialize creates the rows from the rewards and
        // starts the reveal.
        summary.Initialize(info);
        return summary;
    }

    // The pointers belong to the popup's scene objects, so they are good only while the summary
    // exists.
    static std::vector<Engine::SceneObject*> PetRows(Popup_TimeSkipSummary& summary) {
        const auto rows = summary.Owner().Find("petDisplaysLayout")->Children();
        return {rows.begin(), rows.end()};
    }

    // The popup may still be waiting for its turn or be on screen already; either counts as
    // announced.
    static bool OfflinePopupQueued() {
        return PopupManager::Instance()->HasAlreadyScheduledSlot(PopupPriority::Popup_OfflineProgression) ||
               PopupManager::Instance()->IsPopupVisible<Popup_OfflineProgression>();
    }
};

TEST_F(OfflineProgressionTest, AnAbsencePaysFromFiveMinutesOn) {
    Player().SetGold(0);
    Away(299);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_FALSE(OfflinePopupQueued());

    // Counted from the return before, so the 299 seconds do not add to it. The threshold itself
    // already pays.
    Away(300);
    const TimeSkipInfo& paid = Hub().OfflineRewards();
    EXPECT_GT(paid.goldEarned, 0);
    // The gold is in the purse on return, without waiting for the popup. It started at 0, so it
    // must equal the reported amount.
    EXPECT_EQ(Player().Gold(), paid.goldEarned);
    EXPECT_TRUE(OfflinePopupQueued());
}

// The README's promise holds from the first time travel, the tutorial's last step, on: the rune tutorial that follows
// it is paid for, the step before it not.
TEST_F(OfflineProgressionTest, AnAbsencePaysFromTheFirstTimeTravelOn) {
    Player().SetGold(0);
    Player().SetFTUEState(static_cast<int>(FTUEState::PerformTimeTravel));
    Away(3600);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_FALSE(OfflinePopupQueued());

    Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
    Away(3600);
    EXPECT_GT(Player().Gold(), 0);
    EXPECT_TRUE(OfflinePopupQueued());
}

TEST_F(OfflineProgressionTest, AClockSetBackOrAPendingTierSkipPaysNothing) {
    Player().SetGold(0);
    // Focus comes back two hours before it was lost, and this negative absence must pay nothing
    // rather than take gold away.
    Away(-7200);
    EXPECT_EQ(Player().Gold(), 0);

    Engine::Preferences::SetInt(GameParametersData::pp_tierSkipAdsNumber, 1);
    Away(3600);
    EXPECT_EQ(Player().Gold(), 0) << "An open tier-skip offer holds offline earnings back.";
}

TEST_F(OfflineProgressionTest, TheAdvertDoublesAndDiamondsTripleOnceAnOpening) {
    for (const int multiplier : {2, 3}) {
        SCOPED_TRACE(multiplier);
        Player().SetGold(0);
        Player().SetShards(0);
        // Both rounds leave from the same tier and world, so what the first absence gained in
        // position does not carry over.
        WorldData::Instance()->SetTierCount(1);
        WorldData::Instance()->SetWorldCount(1);
        Away(3 * 3600);
        // A copy, so the comparison below does not depend on what the multiplying does to the
        // stored rewards.
        const TimeSkipInfo paid = Hub().OfflineRewards();
        ASSERT_GT(paid.goldEarned, 0);
        RunUntil([] { return PopupManager::Instance()->IsPopupVisible<Popup_OfflineProgression>(); });
        if (multiplier == 2) {
            // A second answer, as from a second listener, must not pay the extra share again.
            AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleOfflineEarnings, true);
            AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::DoubleOfflineEarnings, true);
        } else {
            Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied.Raise(multiplier);
        }
        // The plain share was paid on return, so the event may add only the rest: one more share
        // for the advert, two for the diamonds.
        EXPECT_EQ(Player().Gold(), paid.goldEarned * multiplier);
        EXPECT_EQ(Player().Shards(), paid.shardsEarned * multiplier);
        PopupManager::Instance()->CloseAllPopups();
        RunSeconds(1);
    }
}

// With nothing that a multiplier could grow, the popup offers neither advert nor diamonds, nor the way to go without
// adverts; event currency alone is not multiplied.
TEST_F(OfflineProgressionTest, AnAbsenceWithNothingToMultiplyOffersOnlyTheCross) {
    for (const bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        // The tier is the same at start and end and the event currency is 40 in both rounds, so
        // gold alone decides whether the offers appear.
        TimeSkipInfo info{.startTier = 1, .reachedTier = 1, .newWorldIndex = 1, .TLECurrencyEarned = 40};
        if (earned)
            info.goldEarned = 100;
        Popup_OfflineProgression& popup = PopupManager::Instance()->OpenPopup<Popup_OfflineProgression>();
        popup.Init(1, info);
        for (const char* offer : {"doubleButton", "tripleButton", "offlineRemoveAdsBanner"})
            EXPECT_EQ(popup.Owner().Find(offer)->IsActive(), earned) << offer;
        PopupManager::Instance()->CloseAllPopups();
        RunSeconds(1);
    }
}

TEST_F(OfflineProgressionTest, TheLongestAbsenceThatPaysIsTheLongestPromised) {
    const int longest = DesignData().GetGameParametersData()->maxOfflineTime;
    EXPECT_EQ(GameManager::CapOfflineTime(longest + 1), longest);
    // 2 to the power of 40 seconds does not fit in 32 bits, so the absence has to stay 64 bits
    // wide until it is capped.
    EXPECT_EQ(GameManager::CapOfflineTime(int64_t{1} << 40), longest) << "A lost time stamp pays no millennia.";
    EXPECT_EQ(GameManager::CapOfflineTime(600), 600);
}

TEST_F(OfflineProgressionTest, ATimeSkipAlwaysLeavesTheBossBehindWhenTheTierChanges) {
    WorldData& position = *WorldData::Instance();
    position.SetTierCount(4);
    position.SetWorldCount(10);
    TimeSkipInfo forced{.startTier = 4, .reachedTier = 5, .newWorldIndex = 1, .shardsEarned = 12};
    const BigInteger shards = Player().Shards();
    // The position must come from the skip's own target, tier 5 and world 1, and not stay at world
    // 10 of the old tier.
    forced.ApplySkip("time_skip");
    EXPECT_EQ(position.TierCount(), 5);
    EXPECT_EQ(position.WorldCount(), 1);
    EXPECT_EQ(Player().Shards(), shards + 12);
}

TEST_F(OfflineProgressionTest, TheTimeSkipSummaryShowsEventTokensOnlyWhenEarned) {
    for (const int tokens : {0, 7}) {
        Popup_TimeSkipSummary& summary = PopupManager::Instance()->OpenPopup<Popup_TimeSkipSummary>();
        summary.Initialize(TimeSkipInfo{.goldEarned = 100, .shardsEarned = 3, .TLECurrencyEarned = tokens});
        // Long enough for the reveal to reach the row, so an inactive one is really left out and
        // not merely late.
        RunSeconds(2);
        Engine::SceneObject& row = *summary.Owner().Find("tleCurrencyPanel");
        EXPECT_EQ(row.IsActive(), tokens > 0) << tokens;
        if (tokens > 0)
            EXPECT_EQ(row.Find("amountText")->Get<Engine::Label>()->Text(), "7");
        PopupManager::Instance()->CloseAllPopups();
        RunSeconds(1);
    }
}

TEST_F(OfflineProgressionTest, TheSummaryRevealsItsPetRowsApartAndEndsAFixedPauseAfterTheLast) {
    std::vector<double> rowsShown;
    UI_TimeSkipSummaryPet::onPetDisplay.Add(&listener, [&] { rowsShown.push_back(Engine::Time::Elapsed()); });
    const Popup_TimeSkipSummary& summary = OpenSummary({0, 1, 2, 3, 4});
    // One frame at a time, so the end of the reveal is known to within a frame.
    while (summary.Revealing())
        RunFrames();
    const double ended = Engine::Time::Elapsed();

    constexpr double kFrame = 1.0 / 60;
    ASSERT_EQ(rowsShown.size(), 5u);
    // At 60 frames a second a gap of 0.05 seconds is three frames, and a row may come one frame
    // early or late.
    for (size_t row = 1; row < rowsShown.size(); ++row)
        EXPECT_NEAR(rowsShown[row] - rowsShown[row - 1], 0.05, kFrame) << row;
    // The tolerance is half a frame. A pause with one more row gap would be 0.35 seconds and fail
    // clearly.
    EXPECT_NEAR(ended - rowsShown.back(), 0.3, kFrame / 2) << "The pause after the last row is not a row's gap longer.";
}

TEST_F(OfflineProgressionTest, TheSummaryPetListGlidesToItsEndWhileTheRowsComeIn) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        // Seven rows at 0.05 seconds apart take about 0.3 seconds to appear, which is the moment
        // of the first check.
        Popup_TimeSkipSummary& summary = OpenSummary({0, 1, 2, 3, 4, 5, 6});
        Engine::ScrollView& list = *summary.Owner().Find("petsScrollRect")->Get<Engine::ScrollView>();
        const Engine::Image& resting = *summary.Owner().Find("petsScrollRect")->Get<Engine::Image>();
        RunSeconds(0.3);
        // The list's image is off during the reveal and comes back at its end, so it tells the two
        // states apart.
        EXPECT_FALSE(resting.IsEnabled());
        EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1) << "The reveal starts at the top of the list.";
        // All seven rows are in, and they are longer than the list.
        RunSeconds(1.0);
        // Position 1 is the top and 0 the bottom. A value strictly between them, and a lower one
        // 0.05 seconds later, shows that the list is moving and has not jumped.
        const float gliding = list.VerticalNormalizedPosition();
        EXPECT_GT(gliding, 0);
        EXPECT_LT(gliding, 1);
        RunSeconds(0.05);
        EXPECT_LT(list.VerticalNormalizedPosition(), gliding);
        if (tapped)
            summary.TryClosePopup();
        else
            RunSeconds(0.5);
        EXPECT_FALSE(summary.Revealing());
        EXPECT_TRUE(resting.IsEnabled());
        EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0);
        PopupManager::Instance()->CloseAllPopups();
        RunSeconds(1);
    }
}

// A level bought while the summary is up (from the details that its row opens) uses up the eggs: the mark goes.
TEST_F(OfflineProgressionTest, TheSummaryLevelUpMarkFollowsALevelBoughtMeanwhile) {
    PetData& pet = *PetsList::Instance()->GetPetDataByID(0);
    // Exactly the price of one level, so buying it leaves too few eggs for the next.
    pet.SetEggCount(pet.GetEggPriceToLevelUp());
    Popup_TimeSkipSummary& summary = OpenSummary({0});
    RunSeconds(1.5);
    ASSERT_FALSE(summary.Revealing());
    const Engine::SceneObject& mark = *PetRows(summary).front()->Find("warningAnchor");
    EXPECT_TRUE(mark.IsActive());
    pet.LevelUp();
    // No frame is run in between, so the mark has to react to the level-up itself.
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(OfflineProgressionTest, TheSummaryEggCountsTakeTheColoursOfTheirPetsRarity) {
    // The first pet of each rarity in the roster.
    std::vector<int> ids;
    // Runs parallel to the ids: the rarity at an index belongs to the pet at the same index, and
    // the row check below relies on it.
    std::vector<PetRarity> seen;
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas())
        if (std::ranges::find(seen, pet->GetRarity()) == seen.end()) {
            seen.push_back(pet->GetRarity());
            ids.push_back(pet->ID());
        }
    // With a single rarity, one fixed colour for all rows would pass unnoticed.
    ASSERT_GE(ids.size(), 2u);
    Popup_TimeSkipSummary& summary = OpenSummary(ids);
    // Ends the reveal at once, so the rows can be read without waiting.
    summary.TryClosePopup();
    const std::vector<Engine::SceneObject*> rows = PetRows(summary);
    for (size_t index = 0; index < ids.size(); ++index) {
        SCOPED_TRACE(ids[index]);
        const Engine::Label& eggs = *rows[index]->Find("eggAmount")->Get<Engine::Label>();
        EXPECT_EQ(eggs.Text(), "x4");
        EXPECT_TRUE(eggs.gradient == UIParameters::Instance()->StyleOf(seen[index]).textGradient);
    }
    PopupManager::Instance()->CloseAllPopups();
    RunSeconds(1);
}

TEST_F(OfflineProgressionTest, TheSummaryClosesWithItsPetRowsGoneAtOnce) {
    Popup_TimeSkipSummary& summary = OpenSummary({0, 1});
    RunSeconds(2);
    ASSERT_FALSE(summary.Revealing());
    EXPECT_TRUE(PetRows(summary)[0]->IsActive());
    // The reveal is over, so this call really closes the popup. The rows are checked before
    // another frame runs, when the popup is still closing.
    summary.TryClosePopup();
    EXPECT_TRUE(summary.IsClosing());
    for (const Engine::SceneObject* row : PetRows(summary))
        EXPECT_FALSE(row->IsActive());
    RunSeconds(1);
}

TEST_F(OfflineProgressionTest, APetSwitchHidesTheSummaryOnceItHasBeenFullyShown) {
    PetData& pet = *PetsList::Instance()->GetPetDataByID(0);
    // Either popup can announce a switch, so the same sequence runs once for each event with a
    // fresh summary.
    for (Base::Event<PetData&>* petSwitch : {&Popup_Pet::onPetSwitch, &Popup_PetDetails::onPetSwitch}) {
        Popup_TimeSkipSummary& summary = OpenSummary({0});
        petSwitch->Raise(pet);
        EXPECT_FALSE(summary.IsClosing()) << "Still opening, it stays.";
        RunSeconds(1);
        petSwitch->Raise(pet);
        EXPECT_TRUE(summary.IsClosing());
        RunSeconds(1);
        EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible<Popup_TimeSkipSummary>());
    }
}

TEST_F(OfflineProgressionTest, AFreeSkipStartedAfterTheTierRoseNeverTakesThePlayerBack) {
    WorldData::Instance()->SetTierCount(3);
    Popup_TimeSkip& popup = PopupManager::Instance()->OpenPopup<Popup_TimeSkip>();
    // The offer is prepared at tier 3. The skip must be worked out again from the current tier on
    // the click, or it would lead to a tier below 40.
    popup.Init(true);
    RunSeconds(0.5);
    // Say an absence was paid while the offer stood open.
    WorldData::Instance()->SetTierCount(40);
    int reached = 0;
    TimeSkipManager::onTimeSkipStart.Add(&popup, [&reached](const TimeSkipInfo& info) { reached = info.reachedTier; });
    popup.OnFTUEButtonClicked();
    // The listener writes to a local variable, so it has to be removed before that variable goes
    // out of scope.
    TimeSkipManager::onTimeSkipStart.RemoveAll(&popup);
    EXPECT_GT(reached, 40);
}

}  // namespace
}  // namespace Game
