/*
 * Follows achievements from a statistic reaching its goal to the keys paid for it. One test steps
 * an achievement by hand through collecting and levelling, another checks that each statistic
 * lights the tab, and the rest drive statistics through a tracker system and read the
 * announcements or the progression it holds.
 */
#include "Base/Reflection/Json.h"
#include "Game/Meta/Achievements/AchievementTrackerSystem.h"
#include "Game/Meta/RewardsTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class AchievementsTest : public RewardsTest {
protected:
    AchievementsTest() {
        // Both kinds of tracker write to the same list under different labels, so a test can check
        // their order too.
        Hear(AchievementTracker::OnAchievementCollectable, "counter");
        Hear(BiomeAchievementTracker::OnAchievementCollectable, "biome");
    }

    // Goals of 100, 500 and 1000, which pay 1, 2 and 3 keys.
    static BaseAchievement& WithPlainSteps(BaseAchievement& achievement) {
        Base::ReadJsonText(Base::PlaceOf(achievement), R"({"_steps": [
            {"_stepValue": 100, "_rewards": [{"rewardType": 3, "rewardAmount": 1}]},
            {"_stepValue": 500, "_rewards": [{"rewardType": 3, "rewardAmount": 2}]},
            {"_stepValue": 1000, "_rewards": [{"rewardType": 3, "rewardAmount": 3}]}]})");
        return achievement;
    }
};

TEST_F(AchievementsTest, PaysEachStepOnceAndThenStaysComplete) {
    BaseAchievement& achievement = WithPlainSteps(*Statistics().achievementAdsWatched);
    Hear(BaseAchievement::onAchievementLevelUpgraded, "up");
    std::vector<int> goals;
    for (int round = 0; round < 5; ++round) {
        goals.push_back(achievement.GetNextLevelProgression());
        // Collecting pays for the current level, so it has to come before the increase.
        achievement.CollectRewardsAtCurrentLevel();
        achievement.IncreaseLevel();
    }
    EXPECT_THAT(goals, ElementsAre(100, 500, 1000, 1000, 1000));
    // The three steps pay 1 + 2 + 3 keys; the two extra rounds add neither keys nor level-up
    // events, and the goal stays at 1000.
    EXPECT_EQ(Player().Keys01(), 6);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_FALSE(achievement.IsRewardReadyAt(5000));

    for (int round = 0; round < 5; ++round)
        achievement.DecreaseLevel();
    // Five decreases undo only three increases, so the level stops at 1.
    EXPECT_EQ(achievement.Level(), 1);
}

TEST_F(AchievementsTest, EveryAchievementMarksTheTab) {
    for (const auto& row : StatisticsData::CounterAchievements()) {
        // Clearing everything first leaves the row's own statistic as the only possible cause of a
        // ready reward.
        Statistics().ResetData();
        EXPECT_FALSE(Statistics().AnyAchievementRewardIsReady());
        Statistics().Set(row.statistic, (Statistics().*row.field)->GetNextLevelProgression());
        EXPECT_TRUE(Statistics().AnyAchievementRewardIsReady()) << row.levelKey;
    }
    Statistics().ResetData();
    Statistics().SetBiomeFound(12, 1000);
    EXPECT_TRUE(Statistics().AnyAchievementRewardIsReady());
}

TEST_F(AchievementsTest, TrackersAnnounceOnlyTheCrossing) {
    WithPlainSteps(*Statistics().achievementBlocksDestroyed);
    WithPlainSteps(*Statistics().biomesFoundAchievements[3]);
    // This biome is past its goal of 100 before the trackers start, which is why "biome" is heard
    // ahead of "counter".
    Statistics().SetBiomeFound(3, 120);
    auto& system = Spawn<AchievementTrackerSystem>();
    system.Init();
    // 50 and 99 fall short, 100 announces, and 150 stays silent because the goal was already
    // crossed.
    for (const int blocks : {50, 99, 100, 150})
        Statistics().SetBlocksDestroyed(blocks);
    EXPECT_THAT(heard, ElementsAre("biome", "counter"));

    Statistics().achievementBlocksDestroyed->SetLevel(3);
    Statistics().SetBlocksDestroyed(2000);
    // At level 3 the tracker no longer follows the counter, so 2000 leaves it at the earlier 150.
    EXPECT_EQ(system.Tracker(Statistic::BlocksDestroyed).CurrentProgression(), 150);
}

TEST_F(AchievementsTest, TheTierIsTrackedOnlyAfterTheFirstTimeTravel) {
    auto& system = Spawn<AchievementTrackerSystem>();
    system.Init();
    const AchievementTracker& tracker = system.Tracker(Statistic::HighestTierReached);

    Statistics().SetHighestTierReached(6);
    // Tier 6 is ignored and the progression reads 1 until a time travel has been made.
    EXPECT_EQ(tracker.CurrentProgression(), 1);
    Statistics().TimeTravel();
    Statistics().SetHighestTierReached(7);
    EXPECT_EQ(tracker.CurrentProgression(), 7);
    Statistics().DeleteData(true);
    EXPECT_EQ(tracker.CurrentProgression(), 0);
}

}  // namespace
}  // namespace Game
