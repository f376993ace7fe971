/*
 * Pins down how the statistics count, announce, save, load and reset themselves. Changes go in
 * through the singleton, and events are gathered as text in the order heard. Loops over all
 * statistics use distinct or equal numbers to show what a restart keeps and what a deletion
 * clears. The expected key names and the old text format guard saves that already exist.
 */
#include "Base/Text.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/RewardsTest.h"

namespace Game {
namespace {

using StatisticsDataTest = RewardsTest;
using testing::Each;
using testing::ElementsAre;

// Lets the loops below reach each statistic by its position without naming it.
Statistic Nth(size_t index) {
    return static_cast<Statistic>(index);
}

TEST_F(StatisticsDataTest, AnnouncesEggsBeforeTheTotalAndGiftBoxesAfterIt) {
    // Set before anyone listens, so it is not heard. It also shows that setting a total leaves the
    // count of the current run alone.
    Statistics().SetEggsCollected(4);
    Hear(StatisticsData::onEggsCollectedAdded, "added");
    Hear(StatisticsData::onEggsCollectedChanged, "eggs");
    Hear(StatisticsData::onGiftBoxesOpenedIncreased, "increased");
    Hear(StatisticsData::onGiftBoxesOpenedChanged, "boxes");

    Statistics().AddEggsCollected(3);
    Statistics().IncreaseGiftBoxesOpened();
    Statistics().SetEggsCollected(7);

    // From 4, adding 3 announces the amount first and then the total 7. For gift boxes the total
    // comes first. Setting the eggs to 7 again is announced although nothing changed.
    EXPECT_THAT(heard, ElementsAre("added 3", "eggs 7", "boxes 1", "increased 1", "eggs 7"));
    EXPECT_EQ(Statistics().EggsCollectedInCurrentRun(), 3);
}

TEST_F(StatisticsDataTest, TimeTravelEndsTheRunAndKeepsTheLifetime) {
    StatisticsData& data = Statistics();
    // Reads the counters afresh at each call, so the same list serves before and after the time
    // travel.
    const auto run = [&] {
        return std::vector{data.UpgradesPurchasedInCurrentRun(), data.EggsCollectedInCurrentRun(),
                           data.GiftBoxesOpenedInCurrentRun(),   data.PowerUpsUsedInCurrentRun(),
                           data.TierSkippedInCurrentRun(),       data.SpecialBiomeEncounteredInCurrentRun()};
    };
    data.AddUpgradesPurchased(5);
    data.IncreaseEggsCollected();
    data.IncreaseGiftBoxesOpened();
    data.IncreasePowerUpsUsed();
    data.IncreaseTierSkipped(9);
    data.IncreaseSpecialBiomeEncountered();
    EXPECT_THAT(run(), ElementsAre(5, 1, 1, 1, 9, 1));

    data.TimeTravel();
    // Only the counters of the run go back to zero. The 5 upgrades of the lifetime stay, and the
    // travel itself is counted.
    EXPECT_THAT(run(), Each(0));
    EXPECT_EQ(data.UpgradesPurchased(), 5);
    EXPECT_EQ(data.TimeTravelsPerformed(), 1);
}

TEST_F(StatisticsDataTest, RefusesWhatCannotBeCounted) {
    Testing::ExpectError("Tried to add negative amount of blocks destroyed.");
    Testing::ExpectError("0 is an invalid number of tier skipped.");
    // The daily counter logs an error and stays at 0, whereas the lifetime counter below accepts
    // the same -3.
    Statistics().AddDailyBlocksDestroyed(-3);
    Statistics().IncreaseTierSkipped(0);
    Statistics().AddBlocksDestroyed(-3);

    EXPECT_EQ(Statistics().DailyBlocksDestroyed(), 0);
    EXPECT_EQ(Statistics().BlocksDestroyed(), -3);
    EXPECT_THROW(Statistics().IncreaseBiomeFound(-1), Base::RangeError);
    // There are thirteen biomes, so 99 lies outside the list, just as -1 does.
    EXPECT_THROW(Statistics().SetBiomeFound(99, 1), Base::RangeError);
}

// Values are found in a save by these names, so a renamed key would lose the player's progress.
// The comparison fixes the order too.
TEST_F(StatisticsDataTest, KeepsItsSaveKeys) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Statistics().GetDictionaryToSerialize())
        keys.push_back(key);
    EXPECT_EQ(Base::Join(keys, " "),
              "dailyMissionDatas dailyBlocksDestroyed dailyBossesDefeated dailyCriticalHits dailyUpgradesPurchased "
              "dailyBlocksDestroyedWithPet dailyEggsCollected dailyAdsWatched dailyGiftBoxesOpened dailyUsedPowerUps "
              "purchaseOnceInTheShop shopPurchaseEggsOffer dailyMissionsGlobalRewardCollected blocksHit criticalHits "
              "totalDamage blocksDestroyed gemstonesBlocksDestroyed planetsDestroyed bossesDefeated overallGoldEarned "
              "upgradesPurchased upgradesPurchasedInCurrentRun eggsCollected eggsCollectedInCurrentRun "
              "highestTierReached tierSkippedInCurrentRun timeTravelsPerformed overallTesseractsEarned totalRuneLevels "
              "tempBoostsActivated giftBoxesOpened giftBoxesOpenedInCurrentRun dailyMissionsCompleted "
              "dailyRewardsCollected adsWatched totalPlayTime biomesFound specialBiomeEncounteredInCurrentRun "
              "powerUpsUsed powerUpsUsedInCurrentRun powerUpsCooldownSkipped powerUpsBlocksDestroyed "
              "achievementBlocksDestroyedLevel achievementBossesDefeatedLevel achievementCriticalHitsLevel "
              "achievementUpgradesPurchasedLevel achievementGemstonesBlocksDestroyedLevel "
              "achievementEggsCollectedLevel achievementHighestTierReachedLevel achievementTimeTravelsLevel "
              "achievementAdsWatchedLevel achievementGiftBoxesOpenedLevel achievementDailyMissionsCompletedLevel "
              "achievementDailyRewardsCollectedLevel achievementTempBoostsActivatedLevel achievementPowerUpUsedLevel "
              "achievementPowerUpCooldownSkippedLevel achievementPowerUpBlocksDestroyedLevel biomesFoundLevels");
}

TEST_F(StatisticsDataTest, SurvivesARestart) {
    // Thirty digits are more than any 64-bit integer holds, so a detour through a built-in number
    // type would show. The three totals differ by one to reveal mixed-up keys.
    const auto huge = Base::BigInteger::Parse("123456789012345678901234567890");
    // Each statistic gets its own number, 100, 101 and so on, so two that were swapped in the save
    // could not pass.
    for (size_t index = 0; index < kStatisticCount; ++index)
        Statistics().Set(Nth(index), static_cast<int>(100 + index));
    Statistics().AddTotalDamage(huge);
    Statistics().AddOverallGoldEarned(huge + 1);
    Statistics().AddOverallTesseractsEarned(huge + 2);
    // The last of the thirteen biomes, which a list cut short by one would lose.
    Statistics().SetBiomeFound(12, 7);
    Statistics().SetDailyMissionsGlobalRewardCollected(true);
    Statistics().achievementTimeTravels->SetLevel(2);
    Statistics().biomesFoundAchievements[4]->SetLevel(3);
    SaveAll();
    Boot();

    for (size_t index = 0; index < kStatisticCount; ++index)
        EXPECT_EQ(Statistics().Get(Nth(index)), static_cast<int>(100 + index));
    EXPECT_EQ(Statistics().TotalDamage(), huge);
    EXPECT_EQ(Statistics().OverallGoldEarned(), huge + 1);
    EXPECT_EQ(Statistics().OverallTesseractsEarned(), huge + 2);
    EXPECT_EQ(Statistics().BiomesFound()[12], 7);
    EXPECT_TRUE(Statistics().DailyMissionsGlobalRewardCollected());
    EXPECT_EQ(Statistics().achievementTimeTravels->Level(), 2);
    EXPECT_EQ(Statistics().biomesFoundAchievements[4]->Level(), 3);
}

TEST_F(StatisticsDataTest, ANewSaveHasFoundNoBiome) {
    EXPECT_THAT(Statistics().BiomesFound(), Each(0));
}

TEST_F(StatisticsDataTest, ReadsAPartialLegacySave) {
    // An empty tier reads as 1, the x among the biomes as 0, and the missing biomes are filled up
    // with zeros to thirteen. Level 99 is brought down to the highest level, and the mission 777
    // leaves all five places at -1.
    Base::Files::WriteAtomically(Statistics().SavePath(),
                                 "blocksHit=12\nhighestTierReached=\nbiomesFound=3,x,5\nachievementAdsWatchedLevel=99\n"
                                 "dailyMissionDatas=777/True");
    Boot();

    EXPECT_EQ(Statistics().BlocksHit(), 12);
    EXPECT_EQ(Statistics().HighestTierReached(), 1);
    EXPECT_THAT(Statistics().BiomesFound(), ElementsAre(3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Statistics().achievementAdsWatched->IsMaxLevel());
    EXPECT_THAT(Statistics().GetDailyMissionsIDs(), ElementsAre(-1, -1, -1, -1, -1));
}

TEST_F(StatisticsDataTest, DeletingGivesANewPlayersValues) {
    for (size_t index = 0; index < kStatisticCount; ++index)
        Statistics().Set(Nth(index), 9);
    Statistics().SetTotalDamage(9);
    Statistics().SetBiomeFound(1, 9);
    Statistics().achievementAdsWatched->SetLevel(1);
    Statistics().biomesFoundAchievements[1]->SetLevel(1);
    Statistics().RandomizeNewDailyMissions();
    SaveAll();
    Hear(StatisticsData::onStatisticsDataDeleted, "deleted");

    Statistics().DeleteData(false);

    // Only the exceptions are listed: two counters keep their 9 and the highest tier returns to 1.
    // Looking up any other statistic in the map yields 0, which is what it must be.
    std::map<Statistic, int> expected{
        {Statistic::DailyUsedPowerUps, 9}, {Statistic::ShopPurchaseEggsOffer, 9}, {Statistic::HighestTierReached, 1}};
    for (size_t index = 0; index < kStatisticCount; ++index)
        EXPECT_EQ(Statistics().Get(Nth(index)), expected[Nth(index)]) << index;
    EXPECT_EQ(Statistics().TotalDamage(), 0);
    // After a deletion the first biome counts as found once, unlike in a fresh save, where all are
    // 0. The 9 of the second is gone.
    EXPECT_THAT(std::span(Statistics().BiomesFound()).first(2), ElementsAre(1, 0));
    EXPECT_EQ(Statistics().achievementAdsWatched->Level() + Statistics().biomesFoundAchievements[1]->Level(), 0);
    EXPECT_THAT(Statistics().GetDailyMissionsIDs(), Each(-1));
    EXPECT_FALSE(Statistics().DataExists());
    // Listening began after the save, and the deletion is announced exactly once.
    EXPECT_THAT(heard, ElementsAre("deleted"));
}

}  // namespace
}  // namespace Game
