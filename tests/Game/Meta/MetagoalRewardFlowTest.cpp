#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowPopup.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowSequence.h"
#include "Game/Meta/Metagoals/MetagoalRewardFlowTierIntroItem.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/PopupManager.h"

namespace Game {
namespace {

using testing::UnorderedElementsAre;

struct MetagoalRewardFlowTest : GameTest {
    MetagoalRewardFlowTest() { SkipTutorial(); }

    static MetagoalRewardFlowPopup& Flow() { return PopupManager::Instance()->OpenPopup<MetagoalRewardFlowPopup>(); }
};

TEST_F(MetagoalRewardFlowTest, AKindWithoutALookNeverHoldsTheFlow) {
    MetagoalRewardFlowPopup& flow = Flow();
    for (const MetaRewardType kind : {MetaRewardType::RandomEggs, MetaRewardType::TLECurrency,
                                      MetaRewardType::UnlockRandomPet, static_cast<MetaRewardType>(9)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        MetagoalRewardFlowMetaRewardSequence step(flow, MetaReward(kind, 1), 1, 1);
        step.Start();
        EXPECT_TRUE(step.IsDone());
    }
}

TEST_F(MetagoalRewardFlowTest, ARewardWaitsItsTimeOrATapAndAPetWaitsForItsPopup) {
    MetagoalRewardFlowPopup& flow = Flow();
    RunFrames(30);
    MetagoalRewardFlowMetaRewardSequence diamonds(flow, MetaReward(MetaRewardType::HardCurrency, 50), 1, 2);
    diamonds.Start();
    RunSeconds(flow.RewardShowDuration() - 0.2);
    EXPECT_FALSE(diamonds.IsDone());
    diamonds.Skip();
    RunFrames(2);
    EXPECT_TRUE(diamonds.IsDone());

    const auto pet = PetsList::Instance()->GetPetData(5);
    MetagoalRewardFlowMetaRewardSequence unlock(flow, MetaReward(MetaRewardType::UnlockPet, pet, 1), 2, 2);
    unlock.Start();
    RunFrames(10);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupVisible<Popup_PetUnlockFlow>());
    unlock.Skip();
    EXPECT_FALSE(unlock.IsDone());
    PopupManager::Instance()->ClosePopup<Popup_PetUnlockFlow>();
    RunUntil([] { return !PopupManager::Instance()->IsPopupVisible<Popup_PetUnlockFlow>(); });
    // A tap once it has gone moves on, as its close would have.
    unlock.Skip();
    EXPECT_TRUE(unlock.IsDone());
}

// The strip runs on to its end for a second before the badge swells: 1 + 1 + 0.5 + 1 + 1 seconds in all, and a tap
// lands it at once.
TEST_F(MetagoalRewardFlowTest, ATierIntroductionTakesFourAndAHalfSecondsUntapped) {
    MetagoalRewardFlowPopup& flow = Flow();
    RunFrames(30);
    const MetagoalRewardData& metagoal = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas.front();
    MetagoalRewardFlowMetaGoalRewardIntroSequence intro(flow, metagoal);
    intro.Start();
    RunSeconds(4.3);
    EXPECT_FALSE(intro.IsDone());
    RunSeconds(0.3);
    EXPECT_TRUE(intro.IsDone());

    MetagoalRewardFlowMetaGoalRewardIntroSequence tapped(flow, metagoal);
    tapped.Start();
    RunSeconds(0.5);
    tapped.Skip();
    RunFrames(2);
    EXPECT_TRUE(tapped.IsDone());
}

// A badge that has given way to the next milestone's is dimmed, and still says its tier.
TEST_F(MetagoalRewardFlowTest, ABadgeAlreadyShownKeepsItsTier) {
    MetagoalRewardFlowPopup& flow = Flow();
    RunFrames(30);
    const auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
    for (const MetagoalRewardData& metagoal : {std::cref(milestones[0]), std::cref(milestones[1])}) {
        MetagoalRewardFlowMetaGoalRewardIntroSequence intro(flow, metagoal);
        intro.Start();
        intro.Skip();
        RunFrames(2);
    }
    std::vector<std::string> strip;
    std::vector<Base::Color> colours;
    Engine::Scene::ForEach<MetagoalRewardFlowTierIntroItem>([&](const MetagoalRewardFlowTierIntroItem& badge) {
        // The badges that flew in are spent, and stay unseen.
        if (badge.GetCanvasGroup().Alpha() == 0 || !badge.Counter().Owner().IsActiveInHierarchy())
            return;
        strip.push_back(badge.Counter().Text());
        colours.push_back(badge.Counter().GetColor());
    });
    EXPECT_THAT(strip, UnorderedElementsAre(std::to_string(milestones[0].tier), std::to_string(milestones[1].tier)));
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NE(colours[0], colours[1]);
}

// A reward's hide plays within its 25-frame wait, once after the milestone's last reward and once after the last
// milestone: a tapped-through milestone reaches the summary in two of those waits, not four.
TEST_F(MetagoalRewardFlowTest, TheHidesOfATappedThroughMilestoneTakeTwoShortWaits) {
    WorldData::Instance()->SetTierCount(4);
    Statistics().SetHighestTierReached(4);
    RunFrames(10);
    Hub().StartTimeTravel();
    ASSERT_EQ(Hub().TimeTravelClaimedMetagoalRewards().size(), 1u);  // tier 3, diamonds only
    MetagoalRewardFlowPopup& flow = Flow();
    RunSeconds(0.5);
    const auto tap = [this] {
        Engine::Input::Feed::TouchDown(1, {270, 320});
        RunFrames(1);
        Engine::Input::Feed::TouchUp(1, {270, 320});
        RunFrames(2);
    };
    tap();  // lands the badge
    tap();  // ends the diamonds' time on the stage
    RunSeconds(0.6);
    EXPECT_FALSE(flow.SummaryShown());
    RunSeconds(0.5);
    EXPECT_TRUE(flow.SummaryShown());
}

// A long summary runs down its list from a second after the third item began to slide, one second an item, to the end.
TEST_F(MetagoalRewardFlowTest, ALongSummaryRunsDownFromItsThirdItem) {
    WorldData::Instance()->SetTierCount(20);
    Statistics().SetHighestTierReached(20);
    RunFrames(10);
    Hub().StartTimeTravel();
    const auto count = static_cast<float>(Hub().TimeTravelClaimedMetagoalRewards().size());
    ASSERT_GE(count, 8);
    MetagoalRewardFlowPopup& flow = Flow();
    // The pets come through their own popups, which wait for the player.
    for (int frame = 0; !flow.SummaryShown(); ++frame) {
        ASSERT_LT(frame, 60 * 120);
        PopupManager& popups = *PopupManager::Instance();
        if (popups.IsPopupVisible<Popup_PetUnlockFlow>())
            popups.ClosePopup<Popup_PetUnlockFlow>();
        if (popups.IsPopupVisible<Popup_Pet>())
            popups.ClosePopup<Popup_Pet>();
        RunFrames();
    }
    const Engine::ScrollView& list = *flow.Owner().Find("summaryScrollRect")->Get<Engine::ScrollView>();
    RunSeconds(2.8);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
    RunSeconds(1.5);
    const float running = list.VerticalNormalizedPosition();
    EXPECT_LT(running, 1);
    EXPECT_GT(running, 0);
    RunSeconds(count);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-3);
}

// The developer's skip-all, behind a button that nothing shows: the summary at once, one item a milestone in its place,
// and no pet popup after it.
TEST_F(MetagoalRewardFlowTest, TheSkipAllShowsTheWholeSummaryAtOnce) {
    WorldData::Instance()->SetTierCount(20);
    Statistics().SetHighestTierReached(20);
    RunFrames(10);
    Hub().StartTimeTravel();
    MetagoalRewardFlowPopup& flow = Flow();
    RunSeconds(0.1);
    EXPECT_FALSE(flow.Owner().Find("CheatSkippAllButton")->IsActive());
    flow.SkippAll();
    EXPECT_TRUE(flow.SummaryShown());
    RunSeconds(2);
    const Engine::SceneObject& items = *flow.Owner().Find("_summaryContainer");
    EXPECT_EQ(items.ChildCount(), std::ssize(Hub().TimeTravelClaimedMetagoalRewards()));
    EXPECT_EQ(items.Get<Engine::CanvasGroup>()->alpha, 1);
    RunSeconds(10);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible<Popup_PetUnlockFlow>());
    EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible<Popup_Pet>());
}

}  // namespace
}  // namespace Game
