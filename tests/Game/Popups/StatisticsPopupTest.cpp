/*
 * Checks the statistics popup against a running game: its opening tab, achievement rows, value
 * rows and daily mission tiles. A test first puts the player, the counters or the design data into
 * a state, then opens the popup through the fixture and changes counters while it is open, reading
 * the result back from the rows. Where a row is moved or rebuilt, the test runs frames before it
 * looks. Data that the popup binds at its opening, such as drawn missions or patched rewards, has
 * to be in place before Open.
 */
#include "Base/Reflection/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/Missions/DailyMissionsSystem.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Statistics/Popup_Statistics.h"
#include "Game/Popups/Statistics/StatisticsTexts.h"
#include "Game/Popups/Statistics/UIGlobalStatistic.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"

namespace Game {
namespace {

using Source = UIGlobalStatistic::Source;
using testing::ElementsAre;

// The largest unit needed is written without padding and the ones below it with two digits. 90061
// is 86400 + 3600 + 60 + 1, so it gives one of each unit, "1:01:01:01". The pairs 3599/3600 and
// 86399/86400 stand on either side of the point where a unit is added.
TEST(StatisticsTextsTest, PlayTimeUsesNoMoreUnitsThanItNeeds) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"},          {59, "59"},          {61, "1:01"},          {3599, "59:59"},
        {3600, "1:00:00"}, {86399, "23:59:59"}, {86400, "1:00:00:00"}, {90061, "1:01:01:01"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(StatisticsTexts::PlayTimeText(seconds), text) << seconds;
}

class StatisticsPopupTest : public GameTest {
protected:
    // The popup picks its tab by the tutorial state, so the tests begin past the tutorial; the one
    // about tabs sets the state itself.
    StatisticsPopupTest() { SkipTutorial(); }

    // Half a second of frames passes before the popup is handed over, so checks meet it opened
    // rather than on its first frame. Close waits as long, which lets a test open the popup again
    // afterwards.
    Popup_Statistics& Open() {
        auto& popup = PopupManager::Instance()->OpenPopup<Popup_Statistics>();
        RunSeconds(0.5);
        return popup;
    }

    void Close(Popup_Statistics& popup) {
        popup.HidePopup();
        RunSeconds(0.5);
    }

    // As the game does at the first time travel: the day's missions are drawn.
    static void TravelOnce() {
        // The travel is on record before the day begins, so the day that draws the missions
        // already counts one.
        Statistics().SetTimeTravelsPerformed(1);
        Hub().NewConnectionDay(false);
    }

    // Puts the counter exactly on the goal, the lowest value that makes the mission collectable.
    // It sets the counter and does not add to it, so progress made earlier is overwritten.
    static void Reach(const DailyMission& mission) {
        Statistics().Set(CounterOf(mission.missionType), mission.GetStep().StepValue());
    }

    // The number of the source is the index of its row, so the rows have to stand in the order of
    // the enumeration.
    static std::string Value(const Popup_Statistics& popup, Source source) {
        return popup.ValueRow(static_cast<int>(source)).Value();
    }

    // Reads the titles from the top down and passes over hidden rows, which take no place in the
    // count. With fewer visible rows than asked for, the list is simply shorter.
    static std::vector<std::string> TopTitles(const Popup_Statistics& popup, size_t count) {
        std::vector<std::string> titles;
        for (const auto& row : popup.AchievementsInOrder())
            if (!row->IsHidden() && titles.size() < count)
                titles.push_back(row->GetAchievement()->AchievementTitle());
        return titles;
    }
};

TEST_F(StatisticsPopupTest, OpensOnTheTabThatSuitsTheTutorialAndTheTimeTravels) {
    struct Case {
        FTUEState state;
        int timeTravels;
        int tab;
    };
    // An unfinished tutorial decides first and gives the statistics. Once it is complete, the
    // number of time travels chooses: none gives the achievements, one gives the missions.
    const Case cases[] = {
        {FTUEState::ReachTier8, 0, Popup_Statistics::kStatisticsTab},
        {FTUEState::ClaimAchievement, 0, Popup_Statistics::kStatisticsTab},
        {FTUEState::Complete, 0, Popup_Statistics::kAchievementsTab},
        {FTUEState::Complete, 1, Popup_Statistics::kMissionsTab},
    };
    // The tab is chosen at the opening, so each case closes its popup and the next one opens it
    // anew.
    for (const Case& each : cases) {
        Player().SetFTUEState(static_cast<int>(each.state));
        Statistics().SetTimeTravelsPerformed(each.timeTravels);
        Popup_Statistics& popup = Open();
        EXPECT_EQ(popup.TabIndex(), each.tab) << static_cast<int>(each.state) << " " << each.timeTravels;
        Close(popup);
    }
}

TEST_F(StatisticsPopupTest, BeforeTheFirstTimeTravelTheMissionsAreMarkedSeen) {
    // The flag is cleared first, so that only the opening can have set it by the time it is
    // checked.
    Player().SetDailyMissionsCheck(false);
    Popup_Statistics& popup = Open();
    EXPECT_TRUE(Player().DailyMissionsCheck());
    EXPECT_FALSE(popup.RibbonVisible());
}

// Each row that becomes ready goes first, in the order of the counters: a later one ends above an earlier one.
TEST_F(StatisticsPopupTest, ReadyAchievementsStandFirstAndGoBackOnceCollected) {
    Popup_Statistics& popup = Open();
    // The three titles are taken from the achievements and not written out, so the test depends on
    // the order of the rows and not on their wording.
    const std::string blocks = Statistics().achievementBlocksDestroyed->AchievementTitle();
    const std::string bosses = Statistics().achievementBossesDefeated->AchievementTitle();
    const std::string criticals = Statistics().achievementCriticalHits->AchievementTitle();
    ASSERT_THAT(TopTitles(popup, 3), ElementsAre(blocks, bosses, criticals));

    // Critical hits reach their goal before the bosses do and still end above them. Moving rows in
    // the order of these two calls would leave the bosses on top, so the expected order shows that
    // the counters' own order decides.
    Statistics().SetCriticalHits(Statistics().achievementCriticalHits->GetNextLevelProgression());
    Statistics().SetBossesDefeated(Statistics().achievementBossesDefeated->GetNextLevelProgression());
    RunFrames();
    EXPECT_THAT(TopTitles(popup, 3), ElementsAre(criticals, bosses, blocks));
    EXPECT_TRUE(popup.WarningVisible());

    // Collecting the first step pays 5 diamonds and fills one star. The next goal is then not
    // reached, so the button goes off and the row returns behind the blocks, while the bosses,
    // still uncollected, keep the top.
    const int diamonds = Player().Diamonds();
    popup.AchievementRow(Statistic::CriticalHits).CollectReward();
    RunFrames();
    EXPECT_EQ(Player().Diamonds(), diamonds + 5);
    EXPECT_THAT(TopTitles(popup, 3), ElementsAre(bosses, blocks, criticals));
    EXPECT_EQ(popup.AchievementRow(Statistic::CriticalHits).FilledStars(), 1);
    EXPECT_FALSE(popup.AchievementRow(Statistic::CriticalHits).ButtonIsOn());
}

TEST_F(StatisticsPopupTest, AnAchievementRowFollowsItsCounterToTheGoalAndBeyond) {
    Popup_Statistics& popup = Open();
    const UIAchievement& row = popup.AchievementRow(Statistic::BlocksDestroyed);
    const int goal = row.NextLevelProgression();
    int collectable = 0;
    // The event belongs to the class and not to one row, so this counts every achievement that
    // becomes collectable. The test therefore moves no counter but the blocks.
    UIAchievement::onAchievementCollectable.Add(&listener, [&] { ++collectable; });

    // The gauge is the counter divided by the goal. The product is an integer division, so the
    // narrow tolerance needs a goal that tenths divide well: 100 gives 70 and 0.7, while 15 would
    // give 10 and 0.667.
    Statistics().SetBlocksDestroyed(goal * 7 / 10);
    EXPECT_NEAR(row.GaugeFill(), 0.7f, 1e-4);
    EXPECT_FALSE(row.ButtonIsOn());
    // The first value jumps over the goal without touching it and the second moves on beyond it.
    // The gauge stays at its full 1, and the event is raised for the crossing only, not for each
    // change past it.
    Statistics().SetBlocksDestroyed(goal + 1);
    Statistics().SetBlocksDestroyed(goal + 2);
    EXPECT_EQ(row.GaugeFill(), 1.0f);
    EXPECT_TRUE(row.ButtonIsOn());
    EXPECT_EQ(collectable, 1);

    // Once every step is collected, the row says so and is never ready again.
    BaseAchievement& achievement = *Statistics().achievementBlocksDestroyed;
    // Levels count the collected steps, so a level equal to the number of steps leaves no next
    // one. Even a huge counter then makes nothing ready, and the stars stay at that number.
    achievement.SetLevel(static_cast<int>(achievement.Steps().size()));
    Statistics().SetBlocksDestroyed(100000000);
    EXPECT_FALSE(row.RewardIsReady());
    EXPECT_EQ(row.FilledStars(), static_cast<int>(achievement.Steps().size()));
}

// Faulty data costs the row its reward, said once, and nothing else.
TEST_F(StatisticsPopupTest, AStepWithoutARewardIsSaidOnceAndShownWithout) {
    // Overwrites the achievement in place with two steps, at 2 and 4, that pay nothing. This comes
    // before Open so that the row is bound to the faulty steps from the start.
    Base::ReadJsonText(Base::PlaceOf(*Statistics().achievementGiftBoxesOpened),
                       R"({"_steps": [{"_stepValue": 2, "_rewards": []}, {"_stepValue": 4, "_rewards": []}]})");
    Testing::ExpectError("No reward for achievement");
    Popup_Statistics& popup = Open();
    // The counter goes below the goal and then onto it, so the row is refreshed twice. Neither
    // refresh may repeat the error, and the missing reward does not keep the button from going on.
    Statistics().SetGiftBoxesOpened(1);
    Statistics().SetGiftBoxesOpened(2);
    UIAchievement& row = popup.AchievementRow(Statistic::GiftBoxesOpened);
    EXPECT_TRUE(row.ButtonIsOn());
    EXPECT_EQ(row.FilledStars(), 0);
    // Counts the logged errors with this text, since expecting an error does not tell how often it
    // came.
    const auto said = [] {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Error), [](const std::string& line) {
            return line.find("No reward for achievement") != std::string::npos;
        });
    };
    EXPECT_EQ(said(), 1);
    // Collecting logs an error with other words, which the count above leaves out. The row still
    // advances to the second step, with one star and the goal at 4. That step has no reward
    // either, and the first error is still not repeated.
    Testing::ExpectError("has no rewards");
    row.CollectReward();
    EXPECT_EQ(row.FilledStars(), 1);
    EXPECT_EQ(row.NextLevelProgression(), 4);
    EXPECT_EQ(said(), 1);
}

TEST_F(StatisticsPopupTest, ValueRowsFollowTheCountersWhileOpen) {
    Popup_Statistics& popup = Open();
    // Thousands are set apart by spaces. The smaller value afterwards shows that the row follows a
    // counter downwards as well and drops the separators.
    Statistics().SetBlocksHit(1234567);
    EXPECT_EQ(Value(popup, Source::BlocksHit), "1 234 567");
    Statistics().SetBlocksHit(999);
    EXPECT_EQ(Value(popup, Source::BlocksHit), "999");

    // The run before the first time travel is not on the record.
    const std::string tier = Value(popup, Source::HighestTierReached);
    // With no time travel yet, the row keeps the text it had before. After one travel the next
    // change, to 43, is shown.
    Statistics().SetHighestTierReached(42);
    EXPECT_EQ(Value(popup, Source::HighestTierReached), tier);
    Statistics().SetTimeTravelsPerformed(1);
    Statistics().SetHighestTierReached(43);
    EXPECT_EQ(Value(popup, Source::HighestTierReached), "43");

    // A biome found for the first time gets its rows.
    EXPECT_TRUE(popup.AchievementRow(Statistic::EggsCollected).IsHidden());
    // The row exists from the opening but stays hidden until the first egg, so it appears at once
    // and without a rebuild.
    Statistics().AddEggsCollected(1);
    EXPECT_FALSE(popup.AchievementRow(Statistic::EggsCollected).IsHidden());
    Statistics().IncreaseBiomeFound(4);
    RunFrames();
    // The limit of 100 is there to take in the whole list, not only its top. The count has to be
    // exactly one, as a row added twice would give two.
    const auto titles = TopTitles(popup, 100);
    EXPECT_EQ(std::ranges::count(titles, Statistics().biomesFoundAchievements[4]->AchievementTitle()), 1);

    const int played = Hub().TotalPlayTime();
    EXPECT_EQ(Value(popup, Source::TotalPlayTime), StatisticsTexts::PlayTimeText(played));
    // The total is read again after the wait, as it goes on while frames run. Comparing with the
    // old total too rules out a row and a clock that both stand still.
    RunSeconds(3);
    EXPECT_EQ(Value(popup, Source::TotalPlayTime), StatisticsTexts::PlayTimeText(Hub().TotalPlayTime()));
    EXPECT_NE(Value(popup, Source::TotalPlayTime), StatisticsTexts::PlayTimeText(played));
}

// The rows of the biomes wait built ahead with the popup, and get their biomes at the opening, as rows built then do.
TEST_F(StatisticsPopupTest, BiomeRowsBuiltAheadShowWhatRowsBuiltAtTheOpeningShow) {
    PopupManager& manager = *PopupManager::Instance();
    // The popup is built ahead over several frames, so the loop waits for it, 120 rounds at most.
    // Without the assertion after it, the test could compare two popups that were both built at
    // their opening.
    for (int frame = 0; frame < 120 && !manager.IsPrepared(typeid(Popup_Statistics)); ++frame)
        RunFrames();
    ASSERT_TRUE(manager.IsPrepared(typeid(Popup_Statistics)));
    // Biome 4 is found twice and biome 2 once, all after the popup was built. The repeated find
    // must not bring a second row for the same biome.
    Statistics().IncreaseBiomeFound(4);
    Statistics().IncreaseBiomeFound(4);
    Statistics().IncreaseBiomeFound(2);

    // Gathers what a player would read: the texts of the biome counts and the titles of the
    // visible achievements. The counts are searched for in the whole scene, so only one popup may
    // be open when this is called.
    const auto look = [&](const Popup_Statistics& popup) {
        std::vector<std::string> shown;
        for (const auto& row : Engine::Scene::FindAll<UIGlobalStatistic_BiomeFound>())
            shown.push_back(row->Owner().GetInChildren<Engine::Label>()->PlainText());
        return std::pair(shown, TopTitles(popup, 100));
    };
    Popup_Statistics& ahead = Open();
    const auto builtAhead = look(ahead);
    EXPECT_GE(builtAhead.first.size(), 2U) << "a count for each biome found";
    EXPECT_EQ(std::ranges::count(builtAhead.second, Statistics().biomesFoundAchievements[4]->AchievementTitle()), 1);

    // The empty list comes before the close, so that the closed popup is not prepared again. The
    // next Open then has to build its rows on the spot, and these must look the same as the first
    // ones.
    manager.PrepareAhead({});
    Close(ahead);
    ASSERT_FALSE(manager.IsPrepared(typeid(Popup_Statistics)));
    EXPECT_EQ(look(Open()), builtAhead);
}

TEST_F(StatisticsPopupTest, MissionTilesFollowTheirMissionsAndTheDifficultyOfTheirPlace) {
    // The missions have to be drawn before the opening for the five tiles to have something to
    // show.
    TravelOnce();
    Popup_Statistics& popup = Open();
    ASSERT_EQ(popup.DailyMissionsShown(), 5);
    std::vector<DailyMission::Difficulty> difficulties;
    for (const auto& tile : popup.MissionRows())
        difficulties.push_back(tile->GetDailyMission()->GetDifficulty());
    using enum DailyMission::Difficulty;
    EXPECT_THAT(difficulties, ElementsAre(Easy, Easy, Medium, Medium, Hard));

    // The third tile has a medium mission. A third of the goal leaves it closed; twice the goal
    // opens it. The progression then shows the full counter, twice the goal, while the gauge stops
    // at 1.
    UIDailyMission& tile = *popup.MissionRows()[2];
    const DailyMission& mission = *tile.GetDailyMission();
    const int goal = mission.GetStep().StepValue();
    Statistics().Set(CounterOf(mission.missionType), goal / 3);
    EXPECT_FALSE(tile.ButtonIsOn());
    Statistics().Set(CounterOf(mission.missionType), goal * 2);
    EXPECT_EQ(tile.Progression(), goal * 2);
    EXPECT_EQ(tile.GaugeFill(), 1.0f);
    EXPECT_TRUE(tile.ButtonIsOn());
    EXPECT_TRUE(tile.Warning());

    tile.CollectReward();
    EXPECT_TRUE(tile.RewardCollected());
    EXPECT_FALSE(tile.Warning());
    EXPECT_EQ(Statistics().DailyMissionsRewardCollectedCount(), 1);
}

// A mission whose step pays nothing shows no reward and is said once; the tile still counts and collects.
TEST_F(StatisticsPopupTest, AMissionWithoutARewardIsSaidOnceAndShownWithout) {
    TravelOnce();
    DailyMission& mission = *Statistics().CurrentDailyMissions().front();
    // The first mission of the day is an easy one, so replacing its easy step is enough. It gets a
    // goal of 3 and no reward, before the popup binds it to a tile.
    Base::ReadJsonText(Base::PlaceOf(mission), R"({"easy": {"_stepValue": 3, "_rewards": []}})");
    Testing::ExpectError("has no reward");
    Popup_Statistics& popup = Open();
    UIDailyMission& tile = *popup.MissionRows().front();
    // The checks below mean nothing unless the first tile shows the mission that was changed, so
    // the test stops here otherwise.
    ASSERT_EQ(tile.GetDailyMission().Get(), &mission);
    Statistics().Set(CounterOf(mission.missionType), 1);
    Statistics().Set(CounterOf(mission.missionType), 3);
    EXPECT_TRUE(tile.ButtonIsOn());
    // Both parts are needed. The error of the collection below says "has no rewards", which
    // contains "has no reward", and only the words "Daily mission" keep it out of this count.
    const auto said = [] {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Error), [](const std::string& line) {
            return line.find("Daily mission") != std::string::npos && line.find("has no reward") != std::string::npos;
        });
    };
    EXPECT_EQ(said(), 1);
    Testing::ExpectError("has no rewards");
    tile.CollectReward();
    EXPECT_TRUE(tile.RewardCollected());
    EXPECT_EQ(said(), 1);
}

TEST_F(StatisticsPopupTest, AllMissionsPayOnceOutsideTheEventAndSurviveACrash) {
    TravelOnce();
    Popup_Statistics& popup = Open();
    // Both events write into one list, so a single comparison shows which currency was announced,
    // how often and in what order.
    std::vector<std::string> heard;
    Popup_Statistics::onDailyMissionsGlobalRewardCollected.Add(&listener,
                                                               [&](Base::Vec3) { heard.push_back("diamonds"); });
    Popup_Statistics::onDailyMissionsGlobalTleRewardCollected.Add(&listener,
                                                                  [&](Base::Vec3, int) { heard.push_back("pearls"); });
    // Each mission is collected as soon as it is reached, so setting a counter for a later one
    // cannot take it back.
    for (const auto& tile : popup.MissionRows()) {
        Reach(*tile->GetDailyMission());
        tile->CollectReward();
    }
    RunFrames();

    // The balances are taken after the tiles have paid, so the differences below come from the
    // global reward alone. The second call pays nothing and raises no event.
    const int diamonds = Player().Diamonds();
    const int pearls = Player().TLECurrency();
    popup.CollectDailyMissionsGlobalReward();
    popup.CollectDailyMissionsGlobalReward();
    const int reward = DesignData().GetGameParametersData()->dailyMissionsGlobalReward;
    EXPECT_EQ(Player().Diamonds(), diamonds + reward);
    EXPECT_EQ(Player().TLECurrency(), pearls);
    EXPECT_THAT(heard, ElementsAre("diamonds"));

    // What was queued reaches the disk; nothing is saved at the end, as in a crash.
    SaveManager::Instance()->SaveImmediate();
    Restart();
    Boot();
    EXPECT_EQ(Player().Diamonds(), diamonds + reward);
    EXPECT_TRUE(Statistics().DailyMissionsGlobalRewardCollected());
}

TEST_F(StatisticsPopupTest, ANewDayWhileOpenBindsTheNewMissions) {
    TravelOnce();
    Popup_Statistics& popup = Open();
    // All rewards of the old day are collected, the global one too, so each flag checked below is
    // set before the new day has to clear it.
    for (const auto& tile : popup.MissionRows()) {
        Reach(*tile->GetDailyMission());
        tile->CollectReward();
    }
    popup.CollectDailyMissionsGlobalReward();
    // The popup stays open through the change of day. Its five tiles must take the new missions,
    // none of them collected, without being opened again.
    Hub().NewConnectionDay(false);
    RunFrames();
    EXPECT_EQ(popup.DailyMissionsShown(), 5);
    for (const auto& tile : popup.MissionRows())
        EXPECT_FALSE(tile->RewardCollected());
    EXPECT_TRUE(popup.RibbonVisible());
    EXPECT_FALSE(Statistics().DailyMissionsGlobalRewardCollected());
}

}  // namespace
}  // namespace Game
