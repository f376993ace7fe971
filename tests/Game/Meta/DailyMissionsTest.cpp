/*
 * Takes daily missions from the draw to the payout: a draw fills the day's slots, the tracker
 * system watches the counters behind them, and collecting pays a slot and marks it. The mission
 * list and the statistics are shared singletons, so a change to either shows in the calls that
 * follow. Edits to the list therefore come before the draw that must see them, while edits to a
 * drawn slot come before the tracker system is initialised.
 */
#include "Game/Core/GameManager.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Meta/Missions/DailyMissionTrackerSystem.h"
#include "Game/Meta/Missions/DailyMissionsList.h"
#include "Game/Meta/Missions/DailyMissionsSystem.h"
#include "Game/Meta/RewardsTest.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

using enum DailyMission::Difficulty;
using testing::ElementsAre;

class DailyMissionsTest : public RewardsTest {
protected:
    static DailyMissionsList& List() { return *DailyMissionsList::Instance(); }
    static DailyMission& Slot(int index) { return *Statistics().CurrentDailyMissions().at(index); }

    // Writes the counter outright instead of adding to it, so each call stands alone. For a goal
    // of 10, -2 writes 8 and 2 writes 12, whatever was there before.
    static void Progress(const DailyMission& mission, int beyondGoal) {
        Statistics().Set(CounterOf(mission.missionType), mission.GetStep().StepValue() + beyondGoal);
    }
};

TEST_F(DailyMissionsTest, KeepTheirSlotsAndDifficultiesOverARestart) {
    Statistics().RandomizeNewDailyMissions();
    const std::vector<int> ids = Statistics().GetDailyMissionsIDs();
    EXPECT_EQ(ids.front(), List().permanentDailyMissions.front()->ID);
    // A mission drawn twice would shrink the set below five.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 5u);
    Slot(3).CollectReward();
    // The save must come before the restart, because the checks below compare the draw and the
    // collected mark of slot 3 with what is read back.
    SaveAll();
    Boot();

    std::vector<DailyMission::Difficulty> difficulties;
    for (const auto& mission : DailyMissionsSystem::GetCurrentDailyMissions())
        difficulties.push_back(mission->GetDifficulty());
    EXPECT_THAT(difficulties, ElementsAre(Easy, Easy, Medium, Medium, Hard));
    EXPECT_EQ(Statistics().GetDailyMissionsIDs(), ids);
    EXPECT_TRUE(Statistics().CheckDailyMissionRewardCollected(Slot(3)));
    EXPECT_FALSE(Statistics().CheckDailyMissionRewardCollected(Slot(2)));

    // A new draw wipes the collected marks, so the count falls from one to zero.
    Statistics().RandomizeNewDailyMissions();
    EXPECT_EQ(Statistics().DailyMissionsRewardCollectedCount(), 0);
}

TEST_F(DailyMissionsTest, AShortListLeavesSlotsEmptyAndPowerUpsWaitForTheirUnlock) {
    List().permanentDailyMissions.clear();
    List().dailyMissions.resize(2);
    List().dailyMissions[0]->missionType = DailyMissionType::UsePowerUps;
    Statistics().RandomizeNewDailyMissions();
    // With no permanent mission and no power-up unlocked, only the second of the two listed
    // missions can be drawn. The other four slots hold -1, and their data entries still exist, as
    // index 4 shows.
    EXPECT_THAT(Statistics().GetDailyMissionsIDs(), ElementsAre(List().dailyMissions[1]->ID, -1, -1, -1, -1));
    EXPECT_EQ(Statistics().DailyMissionDatas().at(4).ID, -1);

    Player().SetPowerUpSavableData({.ID = 0, .IsUnlocked = true});
    Statistics().RandomizeNewDailyMissions();
    // Current missions are the filled slots only: two here, not five.
    EXPECT_EQ(DailyMissionsSystem::GetCurrentDailyMissions().size(), 2u);
}

TEST_F(DailyMissionsTest, GoFromInProgressToReadyToCollected) {
    auto& system = Spawn<DailyMissionTrackerSystem>();
    system.Initialize();
    Statistics().RandomizeNewDailyMissions();
    // Raised after the draw, so whoever listens for the new day finds the missions already in
    // their slots.
    GameManager::onNewConnectionDay.Raise();
    Hear(DailyMissionTracker::OnMissionCollectable, "ready");
    // Writes into the same list as the "ready" listener, which lets the last check compare the
    // order of the two events.
    DailyMission::onDailyMissionRewardsCollectedAnalytics.Add(
        &listener, [&](const std::string& name, int, const MetaRewards&) { heard.push_back(name); });
    const DailyMission& mission = Slot(0);

    Progress(mission, -2);
    EXPECT_FALSE(system.HasDailyMissionRewardsNotCollected() || Statistics().AnyDailyMissionRewardIsReady());
    Progress(mission, 2);
    Progress(mission, 9);
    EXPECT_TRUE(system.HasDailyMissionRewardsNotCollected() && mission.IsReady());
    // Progression stays at the value that first passed the goal: for a goal of 10 it reads 12,
    // although the counter has since gone to 19. The second rise also raises no second "ready".
    EXPECT_EQ(system.GetDailyMissionTracker(mission.missionType)->CurrentProgression(), mission.easy.StepValue() + 2);

    const int diamonds = Player().Diamonds();
    mission.CollectReward();
    EXPECT_EQ(Player().Diamonds() - diamonds, mission.easy.Rewards().front().RewardAmount());
    EXPECT_FALSE(system.HasDailyMissionRewardsNotCollected());
    EXPECT_EQ(Statistics().DailyMissionsCompleted(), 1);
    EXPECT_THAT(heard, ElementsAre("ready", "Easy_DestroyBlocksManually"));
}

TEST_F(DailyMissionsTest, ASecondMissionOfOneKindCostsNoOtherItsTracker) {
    Statistics().RandomizeNewDailyMissions();
    // The clash is made after the draw and before Initialize, which is where the error is logged.
    // Slot 4 lies behind the clashing pair, so its tracker proves that the setup went on.
    Slot(1).missionType = Slot(0).missionType;
    Testing::ExpectError("second mission of its kind");
    auto& system = Spawn<DailyMissionTrackerSystem>();
    system.Initialize();
    EXPECT_NE(system.GetDailyMissionTracker(Slot(4).missionType), nullptr);
}

TEST_F(DailyMissionsTest, CountOnlyWhatThePlayerAndThePetsDo) {
    using enum AttackHit::Origin;
    Spawn<DailyMissionsSystem>();
    TerrainVoxel voxel;
    for (const auto origin : {Touch, Touch, AttackHit::Origin::Pet, PowerUp, Cheats})
        TerrainVoxel::onTerrainVoxelDeath.Raise(voxel, origin);
    for (const auto severity : {DamageSeverity::Normal, DamageSeverity::Critical, DamageSeverity::UltraCrit})
        WorldManager::onHit.Raise(AttackHit{.m_AttackDamage = {1, severity}});
    for (const bool flag : {false, true}) {
        WorldManager::onWorldDestroyed.Raise(1, 1, flag, 1);
        PlayerStat::onPlayerStatUpgraded.Raise(*Player().SwipePower(), flag ? 100 : 5, flag, "test");
    }
    Statistics().AddEggsCollected(4);
    GiftBox box;
    GiftBox::onFTUERewardCollected.Raise(box);
    GiftBox::onBaseRewardCollected.Raise(box);
    GiftBox::onBigRewardCollected.Raise(box);

    const StatisticsData& data = Statistics();
    // Two touches and one pet hit count among five deaths, two of three hits are critical, and one
    // of two worlds counts as a boss. The upgrade of 5 counts and the one of 100 does not, and
    // three gift box events make two. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::vector{data.DailyBlocksDestroyed(), data.DailyBlocksDestroyedWithPet(), data.DailyCriticalHits(),
                             data.DailyBossesDefeated(), data.DailyUpgradesPurchased(), data.DailyEggsCollected(),
                             data.DailyGiftBoxesOpened()}),
                ElementsAre(2, 1, 2, 1, 5, 4, 2));
}

}  // namespace
}  // namespace Game
