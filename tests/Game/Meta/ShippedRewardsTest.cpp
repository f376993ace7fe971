/*
 * Walks the shipped data with no asset replaced and holds it to the limits that other code depends
 * on. Milestones and calendar days are collected in order by one new player, so each check starts
 * from what the earlier rewards have left behind. The remaining tests look records up by ID or
 * compare lists with each other. Traces and streamed values name the entry that failed, which is
 * where a change to the data has to be looked at.
 */
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Missions/DailyMissionsList.h"
#include "Game/Meta/RewardsTest.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/World/Biomes/BiomesList.h"

// What the screens and the tutorial take for granted of the shipped milestones, achievements, missions and calendar.
namespace Game {
namespace {

using enum MetaRewardType;
using RuneStatsEnum::RUNE;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The first and third are upper limits, for the steps of an achievement and the rewards of a day.
// The second is exact: a calendar run has seven days, no fewer.
constexpr size_t kStarsInARow = 5;
constexpr size_t kCalendarPanels = 7;
constexpr size_t kRewardsInAPanel = 3;

class ShippedRewardsTest : public RewardsTest {
protected:
    static const MetagoalRewardDataContainer& Goals() { return *DesignData().GetMetagoalRewardDataContainer(); }

    static void ExpectSoundSteps(const BaseAchievement& achievement) {
        SCOPED_TRACE(achievement.AssetName());
        EXPECT_THAT(achievement.Steps().size(), testing::AllOf(testing::Ge(1u), testing::Le(kStarsInARow)));
        int previous = 0;
        for (const AchievementStep& step : achievement.Steps()) {
            // The exchange hands back the old value while storing the new one, so each step is
            // compared with the one before. Values 10, 20, 20 fail at the third, and starting from
            // 0 makes the first step at least 1.
            EXPECT_GT(step.StepValue(), std::exchange(previous, step.StepValue()));
            EXPECT_FALSE(step.Rewards().empty());
        }
    }
};

TEST_F(ShippedRewardsTest, MilestonesRiseAndCanAllBeClaimedInOrder) {
    // Starting from 1 puts the first milestone at tier 2 or later.
    int previous = 1;
    for (const MetagoalRewardData& goal : Goals().metagoalRewardDatas) {
        SCOPED_TRACE(goal.tier);
        EXPECT_GT(goal.tier, std::exchange(previous, goal.tier));
        EXPECT_FALSE(goal.rewards.empty());
        for (const MetaReward& reward : goal.GetAllRewards()) {
            // Milestones hold neither random rewards, nor eggs for a given pet, nor the event
            // currency.
            EXPECT_THAT(reward.RewardType(), Not(AnyOf(Eggs, RandomEggs, TLECurrency, UnlockRandomPet)));
            // Asked just before collecting, with all earlier rewards already taken, so a reward
            // that depends on a later one fails here.
            ASSERT_TRUE(reward.CanCollectReward());
            // For a pet reward the index is the pet's ID; pets reserved for events must not be
            // given away by a milestone.
            if (reward.Is(UnlockPet))
                EXPECT_THAT(DesignData().GetTLEParametersData()->allTLEPetIds, Not(Contains(reward.Index())));
            reward.CollectReward(false, "test");
        }
    }
    // Tiers rise strictly, so this is now the highest one, and it must lie below the maximum.
    EXPECT_LT(previous, MetagoalProgression::Instance()->MaxTier());
    EXPECT_TRUE(std::ranges::any_of(Goals().metagoalRewardDatas, &MetagoalRewardData::focusable));
    // A milestone whose pet is already owned pays this many eggs instead, so no rarity may be
    // without a count.
    for (const PetRarity rarity : kPetRarities)
        EXPECT_GT(MetagoalProgression::Instance()->GetUnlockPetEggCountFallback(rarity), 0);
}

TEST_F(ShippedRewardsTest, EveryFeatureHasItsMilestone) {
    // A missing milestone gives false instead of a crash, and only the first reward counts: a slot
    // or power-up among the later rewards is not enough.
    const auto leadsWith = [](const MetagoalRewardData* goal, MetaRewardType type) {
        return goal && goal->rewards.at(0).Is(type);
    };
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(leadsWith(Goals().GetDailyShopUnlockMetagoalRewardData(slot), DailyShopDealSlot)) << slot;
    for (int id = 0; id < 5; ++id)
        EXPECT_TRUE(leadsWith(Goals().GetPowerUpMetagoalRewardData(static_cast<PowerUpID>(id)), UnlockPowerUp)) << id;
    // Runes and biomes need only have a milestone; their place among its rewards is left open.
    for (const auto& rune : RunesList::Instance()->AllRunes())
        EXPECT_TRUE(Goals().GetRuneStatMetagoalRewardData(static_cast<RUNE>(rune->ID()))) << rune->ID();
    for (const auto& biome : BiomesList::Instance()->specialBiomes)
        EXPECT_TRUE(Goals().GetBiomeMetagoalRewardData(biome->biomeID)) << biome->biomeID;
}

TEST_F(ShippedRewardsTest, APowerUpComesBeforeItsRune) {
    using enum PowerUpID;
    // Pairs each power-up with the number of its rune. The tiers must differ, so both in one
    // milestone would fail.
    for (const auto [powerUp, rune] :
         {std::pair{Meteor, 19}, {FireAtWill, 20}, {DragonKing, 21}, {GoldenTouch, 22}, {ThunderSwipe, 23}}) {
        EXPECT_LT(Goals().GetPowerUpMetagoalRewardData(powerUp)->tier,
                  Goals().GetRuneStatMetagoalRewardData(static_cast<RUNE>(rune))->tier);
    }
}

TEST_F(ShippedRewardsTest, TheFirstTimeTravelPaysForALevelOfTheFirstRune) {
    GameProgressionData& progression = *DesignData().GetGameProgression();
    const auto goal = std::ranges::find_if(Goals().metagoalRewardDatas, &MetagoalRewardData::HasAnyRuneFeature);
    // The first milestone with a rune must be within reach by the time travel tier.
    ASSERT_LE(goal->tier, progression.timeTravelTier);

    Base::BigInteger shards;
    // The time travel tier itself earns nothing here: if it were 10, the shards of tiers 1 to 9
    // would be added up.
    for (int tier = 1; tier < progression.timeTravelTier; ++tier)
        shards += progression.ComputeShardsEarningsPerTier(tier);
    // Takes the rune from the milestone's first reward, so the rune has to lead there.
    const auto rune = RunesList::Instance()->GetRuneByID(static_cast<int>(goal->rewards.front().RuneStat()));
    EXPECT_LE(rune->GetPriceAtLevel(1), shards);
}

TEST_F(ShippedRewardsTest, UnlocksAreDescribedInFull) {
    QZR::Localization::Instance()->CurrentLanguage();
    for (const MetagoalRewardData& goal : Goals().metagoalRewardDatas) {
        const std::string text = MetagoalProgression::Instance()->GetFeatureUnlockDescription(goal);
        const bool isFeature = goal.HasAnyRuneFeature() || goal.HasRewardType(UnlockPet) ||
                               goal.HasRewardType(UnlockBiome) || goal.HasRewardType(DailyShopDealSlot);
        // Other milestones may have a text without this markup, but the check for leftovers below
        // applies to them too.
        if (isFeature)
            EXPECT_THAT(text, HasSubstr("<size=125%>")) << goal.tier;
        // A placeholder still in the text was never filled in, and an underscore is treated as a
        // leftover in the same way.
        EXPECT_THAT(text, Not(AnyOf(HasSubstr("%amount%"), HasSubstr("%multiplier%"), HasSubstr("_"))));
    }
}

TEST_F(ShippedRewardsTest, ARuneIsDescribedInItsOwnUnit) {
    // Expected values use a decimal comma. Blood and gold are given in percent, time as a plain
    // number.
    for (const auto [rune, value] : {std::pair{RUNE::RuneStat_13_Blood, "0,5%"},
                                     {RUNE::RuneStat_05_Time, "0,2"},
                                     {RUNE::RuneStat_02_Gold, "21%"}}) {
        const MetagoalRewardData& goal = *Goals().GetRuneStatMetagoalRewardData(rune);
        EXPECT_THAT(MetagoalProgression::Instance()->GetFeatureUnlockDescription(goal, true), HasSubstr(value));
    }
}

TEST_F(ShippedRewardsTest, EveryCounterAndBiomeHasItsOwnAchievement) {
    std::set<int> ids;
    for (const auto& row : StatisticsData::CounterAchievements()) {
        // Each row holds a pointer to a member of the statistics, and that member in turn points
        // to the achievement.
        const Achievement& achievement = *(Statistics().*row.field);
        ExpectSoundSteps(achievement);
        // Inserting an ID that is already in the set returns false, which exposes two counters
        // sharing one achievement.
        EXPECT_TRUE(ids.insert(achievement.ID()).second);
    }
    // The loop below indexes by biome ID, so the sizes must match before it runs.
    ASSERT_EQ(std::ssize(Statistics().biomesFoundAchievements), BiomesList::Instance()->GetBiomesCount());
    for (const auto& biome : BiomesList::Instance()->GetAllBiomes()) {
        EXPECT_EQ(Statistics().biomesFoundAchievements[biome->biomeID]->GetBiome(), biome);
        ExpectSoundSteps(*Statistics().biomesFoundAchievements[biome->biomeID]);
    }

    // The last step may ask for no more missions than one day offers.
    EXPECT_LE(Statistics().achievementDailyMissionsCompleted->Steps().back().StepValue(),
              DesignData().GetGameParametersData()->DailyMissionsCount());
    // The tutorial collects an achievement at tier 8, which lies behind seven bosses.
    EXPECT_TRUE(Statistics().achievementBossesDefeated->IsRewardReadyAt(7));
}

TEST_F(ShippedRewardsTest, MissionsFillADayWithDistinctKinds) {
    // A copy, so that adding the other missions leaves the shared list as it was.
    auto missions = DailyMissionsList::Instance()->permanentDailyMissions;
    std::ranges::copy(DailyMissionsList::Instance()->dailyMissions, std::back_inserter(missions));
    EXPECT_GE(std::ssize(missions), DesignData().GetGameParametersData()->DailyMissionsCount());

    // Starting with -1 forbids it as a mission ID, since it marks an empty slot.
    std::set<int> ids{-1};
    // Starting with this kind makes any shipped mission that asks for power-ups fail as a
    // duplicate.
    std::set kinds{DailyMissionType::UsePowerUps};
    for (const auto& mission : missions) {
        SCOPED_TRACE(mission->AssetName());
        EXPECT_TRUE(ids.insert(mission->ID).second);
        EXPECT_TRUE(kinds.insert(mission->missionType).second);
        for (const AchievementStep& step : {mission->easy, mission->medium, mission->hard}) {
            EXPECT_GE(step.StepValue(), 1);
            EXPECT_FALSE(step.Rewards().at(0).Is(TLECurrency));
        }
    }
}

TEST_F(ShippedRewardsTest, ANewPlayerCanCollectEveryDayOfTheCalendar) {
    const DailyConnectionRewardContainer& calendar = *DesignData().GetDailyConnectionRewardData();
    // Egg rewards need an unlocked pet to go to, and a new player has none until the first egg's
    // pet is unlocked.
    Pet(DesignData().GetGameParametersData()->firstEggPetDataID).Unlock();
    for (const auto& run : {calendar.initialDailyConnectionRewardDatas, calendar.cycleDailyConnectionRewardDatas}) {
        EXPECT_EQ(run.size(), kCalendarPanels);
        for (const DailyConnectionRewardData& day : run) {
            EXPECT_LE(day.rewards.size(), kRewardsInAPanel);
            for (const MetaReward& reward : day.rewards) {
                // Compares by the order of the enumerators: whatever comes after UnlockPet, such
                // as a shop slot or a biome, is not allowed in the calendar.
                EXPECT_LE(reward.RewardType(), UnlockPet);
                // The event currency is excused because it can be collected only while the event's
                // loot is active.
                EXPECT_TRUE(reward.Is(TLECurrency) || reward.CanCollectReward());
                // Collecting as the days pass lets a later day build on an earlier one, for
                // instance eggs for a pet unlocked before.
                reward.CollectReward(false, "test");
            }
        }
    }
}

}  // namespace
}  // namespace Game
