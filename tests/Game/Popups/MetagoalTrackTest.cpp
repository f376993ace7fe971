#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/UIMetagoalFocusedReward.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"

namespace Game {
namespace {

class MetagoalTrackTest : public GameTest {
protected:
    MetagoalTrackTest() { SkipTutorial(); }

    Popup_Metagoal& Open() {
        auto& popup = PopupManager::Instance()->OpenPopup<Popup_Metagoal>();
        RunSeconds(1.5);
        return popup;
    }

    static const UIMetagoalRewardPanel& Row(int tier) {
        for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>())
            if (row->MetagoalReward().tier == tier)
                return *row;
        throw std::runtime_error("no row of tier " + std::to_string(tier));
    }
    static float Middle(int tier) { return Row(tier).GetRectTransform().WorldRect().Center().y; }
};

// Rows differ in height (the claimable one is taller), so the gauge goes by where the rows stand, not by their count.
TEST_F(MetagoalTrackTest, TheGaugeStandsBetweenTheMiddlesOfTheRowsThatFrameTheTier) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    Popup_Metagoal& popup = Open();
    ASSERT_TRUE(popup.AnyMetagoalRewardClaimable());

    const Engine::RectTransform& row = Row(11).GetRectTransform();
    const Base::Rect well = row.Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
    const float halfway = (Middle(11) + Middle(13)) / 2;
    EXPECT_NEAR(popup.GaugeFill(), (halfway - well.min.y) / well.size.y, 1e-3);
}

// Below the first milestone, nothing claimed, it rises from the bottom of the well to the first row's middle.
TEST_F(MetagoalTrackTest, BelowTheFirstMilestoneTheGaugeRisesTowardsItsRow) {
    Statistics().SetHighestTierReached(1);
    Popup_Metagoal& popup = Open();
    const Engine::RectTransform& row = Row(3).GetRectTransform();
    const Base::Rect well = row.Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(popup.GaugeFill(), (Middle(3) - well.min.y) / 3 / well.size.y, 1e-3);
}

TEST_F(MetagoalTrackTest, TheNextMilestoneIsPointedAtWhileItsRowIsOutOfView) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    Popup_Metagoal& popup = Open();
    auto& next = *Engine::Scene::FindFirst<UIMetagoalFocusedReward>();
    EXPECT_EQ(next.TierCount(), 13);
    EXPECT_FALSE(next.IsShown());

    popup.FocusOnTier(200);
    RunSeconds(1.5);
    EXPECT_TRUE(next.IsShown());
    int asked = -1;
    next.OnClicked.Add(&listener, [&asked](int tier) { asked = tier; });
    next.OnClicked.Raise(next.TierCount());
    EXPECT_EQ(asked, 13);
    RunSeconds(1.5);
    EXPECT_FALSE(next.IsShown());
}

TEST_F(MetagoalTrackTest, OnlyAClaimIsReportedAndOnlyOnceTheTrackHasHidden) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    std::vector<int> claimed;
    Popup_Metagoal::onMetagoalRewardClaimed.Add(&listener,
                                                [&claimed](const MetagoalRewardData& m) { claimed.push_back(m.tier); });

    Open().HidePopup();
    RunSeconds(1);
    EXPECT_TRUE(claimed.empty());

    Open();
    const_cast<UIMetagoalRewardPanel&>(Row(11)).ClaimReward();
    EXPECT_TRUE(claimed.empty());
    RunSeconds(1);
    EXPECT_EQ(claimed, std::vector<int>{11});
    Popup_Metagoal::onMetagoalRewardClaimed.RemoveAll(&listener);
}

}  // namespace
}  // namespace Game
