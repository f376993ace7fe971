/*
 * Feeds small, hand-made numbers to the records that hold the game's balance and compares the
 * results with values that can be worked out on paper. The plain tests build a record on the spot.
 * Those on the DesignRecordsTest fixture also go through state shared by the whole game: the
 * preferences, the remote configuration, the player and the statistics. There the order counts,
 * because a record looks at this state when it is asked, so a test sets the state first and asks
 * afterwards.
 */
#include "Engine/Storage/Preferences.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/DesignDataScriptables.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/StepProgression.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/RawDateData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Game/Pets/PetsDataScriptable.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Support/Engine/EngineTest.h"

namespace Game {
namespace {

using DesignRecordsTest = Testing::EngineTest;

// Tiers count from 1, and tier 0 throws. A listed HP below the floor is raised to it before the
// world's factor applies: tier 1 has 40, which becomes 75, and world 2 with its factor 0.5 makes
// that 37.5, cut to 37. Tier 3 comes to 2400 and not to the listed 666, so the formula has already
// taken over there.
TEST(GameProgressionData, WorldHPTakesListOrFormulaThenFloorFactorAndReduction) {
    GameProgressionData data;
    data.worldHPList = {40, 1'000'000, 666};
    data.worldHPModifier = {1, 0.5f, 2.5f};
    data.worldHPRateExpression = "base + modifier * tier / step";
    data.worldHPMathExpression = "base * rate * tier / step";

    EXPECT_EQ(data.ComputeWorldHP(1, 0, 0, false), 75);
    EXPECT_EQ(data.ComputeWorldHP(1, 2, 0, false), 37);
    EXPECT_EQ(data.ComputeWorldHP(3, 1, 0, false), 2400);
    EXPECT_EQ(data.ComputeWorldHP(40, 7, 0, false), 80200);
    // The reduction is a percentage of which one decimal counts: 12.37 works as 12.3 and leaves
    // 877'000 of a million, not 876'300. In the next cases 0.1 percent takes 75 to 74.925, cut to
    // 74, and 150 percent still leaves 1 HP.
    EXPECT_EQ(data.ComputeWorldHP(2, 1, 12.37f, false), 877'000);
    EXPECT_EQ(data.ComputeWorldHP(1, 1, 0.1f, false), 74);
    EXPECT_EQ(data.ComputeWorldHP(2, 1, 150, false), 1);
    EXPECT_THROW(data.ComputeWorldHP(0, 1, 0, false), Base::RangeError);
}

// A boss's HP goes through its own formula, with its tier, before the reduction; other worlds' does not.
TEST(GameProgressionData, ABossHPTakesItsFormulaBeforeTheReduction) {
    GameProgressionData data;
    data.worldHPList = {40, 1'000'000, 666};
    data.worldHPModifier = {1, 0.5f};
    data.worldHPRateExpression = "base";
    data.worldHPMathExpression = "base";
    // A copy, as a record keeps the formula of its first use.
    EXPECT_EQ(GameProgressionData(data).ComputeWorldHP(2, 2, 0, true), 500'000) << "by default it keeps the world's HP";
    // For tier 1 and world 2, 75 * 0.5 is cut to 37, and 37 * (4 - 1) gives 111. Taking 12.3
    // percent off that leaves 97.3, hence the 97 in the last case.
    data.bossHPMathExpression = "worldHP * (4 - tier)";
    for (const auto& [tier, world, reduction, isBoss, hp] : {std::tuple{1, 2, 0.f, true, 111},
                                                             {2, 2, 0.f, true, 1'000'000},
                                                             {2, 2, 0.f, false, 500'000},
                                                             {2, 1, 12.37f, true, 1'754'000},
                                                             // Reduced first, it would be 96.
                                                             {1, 2, 12.37f, true, 97}}) {
        EXPECT_EQ(data.ComputeWorldHP(tier, world, reduction, isBoss), hp) << tier << " " << world;
        // The overload that is handed the tier's base HP must agree with the one that finds it by
        // itself, so that a caller can keep the base and reuse it.
        EXPECT_EQ(data.ComputeWorldHP(data.BaseWorldHP(tier), tier, world, reduction, isBoss), hp) << tier;
    }
}

TEST(GameProgressionData, ShardsAddUpAndRegenerationIsReduced) {
    GameProgressionData data;
    data.shardsEarningsPerTierExpression = "tier * tier";
    data.bossRegenMathExpression = "worldHP / tier";
    // Both ends of the range count: tiers 2 to 4 earn 4 + 9 + 16 = 29. A range that ends before it
    // starts earns nothing.
    EXPECT_EQ(data.ComputeShardsEarningsPerTier(2, 4), 29);
    EXPECT_EQ(data.ComputeShardsEarningsPerTier(10, 9), 0);
    // 1010 / 10 is 101, and 10 percent off leaves 90.9, cut to 90. Unlike the HP, which stops at
    // 1, the regeneration can be reduced to nothing.
    EXPECT_EQ(data.ComputeBossRegenPerTier(1010, 10, 10), 90);
    EXPECT_EQ(data.ComputeBossRegenPerTier(1010, 10, 120), 0);
}

TEST(Progressions, CurvesAndSteps) {
    const ProgressionCurve added(50, 50, 50, 0, 2), stepped(10, 5, 2, 3, 2), multiplied(100, 1.5f);
    EXPECT_EQ(added.GetBigIntegerValueAtLevel(0), 100);
    EXPECT_EQ(added.GetBigIntegerValueAtLevel(3), 350);
    EXPECT_EQ(stepped.GetBigIntegerValueAtLevel(4), 62);
    // 100 * 1.5^3 is 337.5 and comes out as 338, so this curve does not cut its fraction off as
    // the world HP does.
    EXPECT_EQ(multiplied.GetBigIntegerValueAtLevel(3), 338);

    // A step takes the value of the last stair at or below it. Step 1 lies before the first stair,
    // at 5, and still gets that stair's 2.
    const StepProgression stairs{{{5, 2}, {20, 4}}};
    for (const auto& [step, value] : {std::pair{1, 2}, {19, 2}, {20, 4}, {400, 4}})
        EXPECT_EQ(stairs.GetValueAtStep(step), value) << step;
}

TEST(Progressions, APointIsOrderedByTimeTravelsFirstAndKeepsItsSavedForm) {
    const PrestigeTierCount point{2, 10};
    // The first number decides and the second one counts between equals: {2, 10} comes before {3,
    // 1} but after {2, 9}.
    EXPECT_EQ(point.CompareTo({3, 1}), -1);
    EXPECT_EQ(point.CompareTo({2, 9}), 1);
    EXPECT_EQ(point.ToJson(), R"({ "m_PrestigeCount": 2, "m_TierCount": 10 })");
    EXPECT_EQ(PrestigeTierCount::FromJson(point.ToJson()), point);
}

TEST(GameVersion, ComparesAsNumbers) {
    using namespace GameVersionExtension;
    // Each part gets two decimal digits and a missing part is 0, so 1.10 is 11000 and ranks above
    // 1.7.2 with 10702, where a comparison of the texts would put it below. A fourth part, or one
    // that is no number, makes the whole text 0.
    for (const auto& [text, value] :
         {std::pair{"1.7.2", 10702}, {"1.10", 11000}, {" 2", 20000}, {"1.7.2.1", 0}, {"1.7.b", 0}, {"", 0}})
        EXPECT_EQ(GetIntValue(text), value) << text;
    EXPECT_FALSE(IsHigherThan("1.6.0", "1.6"));
    EXPECT_TRUE(IsMinVersionValid(""));
    EXPECT_FALSE(IsMinVersionValid("99"));
    // The score gives each part three digits and leaves three more below them, so a version 3
    // would no longer fit into 32 bits. It forgives more than GetIntValue does: the x counts as 0
    // and a fourth part is passed over.
    for (const auto& [text, score] : {std::pair{"1.7.6", int64_t{1'007'006'000}},
                                      {"2", int64_t{2'000'000'000}},
                                      {"1.x.3", int64_t{1'000'003'000}},
                                      {"1.2.3.4", int64_t{1'002'003'000}}})
        EXPECT_EQ(GetVersionScore(text), score) << text;
}

TEST_F(DesignRecordsTest, ARemoteDateThatIsNoDateIsNow) {
    EXPECT_EQ((RawDateData{{2024, 2, 29}}.GetDateTimeValue()), Base::DateTime(2024, 2, 29));
    // In turn: no parts at all, a missing day, a 29 February outside a leap year and a thirteenth
    // month.
    for (const RawDateData& invalid : {RawDateData{}, {{2024, 2}}, {{2023, 2, 29}}, {{2024, 13, 1}}}) {
        EXPECT_FALSE(invalid.IsValidDate()) << invalid.ToString();
        EXPECT_EQ(invalid.GetDateTimeValue(), Base::DateTime(2027, 1, 4, 9));
    }
}

TEST_F(DesignRecordsTest, SettingsComeFromThePreferencesAndTheRemoteConfiguration) {
    using P = GameParametersData;
    // What a new player gets before touching the settings.
    EXPECT_EQ((std::vector<int>{P::MusicEnabled(), P::SoundsEnabled(), P::GiftBoxSoundEnabled(),
                                P::NotificationsEnabled(), P::BatterySavingEnabled(), P::CloudSavingEnabled(),
                                P::Quality(), P::ScreenBrightness(), P::TierSkipAdsNumber(), P::GetUserLanguage()}),
              (std::vector<int>{1, 1, 1, 1, 0, 0, 2, 10, -1, 10}));
    // A stored 2 leaves the music off, so the switch is not simply on for whatever differs from 0.
    Engine::Preferences::SetInt("music", 2);
    Engine::Preferences::SetInt("cloudSaving", 1);
    EXPECT_FALSE(P::MusicEnabled());
    EXPECT_TRUE(P::CloudSavingEnabled());

    GameParametersData parameters;
    parameters.tempBoostExtendDuration = 5;
    EXPECT_EQ(parameters.TempBoostExtendDuration(), 900);
    // This is 4294967296 + 60, more than 32 bits hold, and its low 32 bits give the 60.
    Services::RemoteConfig::Activate("boost_time_seconds", "4294967356");
    EXPECT_EQ(parameters.TempBoostExtendDuration(), 60);
}

TEST_F(DesignRecordsTest, TheTierSkipIsAPartOfTheHighestTier) {
    // GetTierByAdsNumber is given just the number of adverts, so the highest tier has to be in the
    // statistics before the call.
    StatisticsData::Instance()->SetHighestTierReached(345);
    EXPECT_EQ(GameParametersData().GetTierByAdsNumber(3), 103);
}

TEST_F(DesignRecordsTest, GiftBoxRewardsFollowThePlayer) {
    GiftBoxParametersData box = GiftBoxParametersDataScriptable().values;
    box.bigRewardVoxelGoldMinWeight = 0;
    const auto weights = box.GetBigRewardWeights(0.5f, 2);
    EXPECT_EQ(std::tuple(weights.gold, weights.diamonds, weights.eggs), std::tuple(12, 6, 10));
    EXPECT_EQ(GiftBoxParametersData().GetRandomBigRewardType(), GiftBoxParameters::BigRewardType::Eggs);

    Spawn<GameManager>().SetGoldBoostEnabled(true);
    // Addresses are compared, since two tables with the same numbers would hide a wrong choice.
    // The gold boost alone leaves the choice at the first table; the golden box and one time
    // travel move it to the second golden one.
    EXPECT_EQ(&box.GetBigRewardEggsProbabilities(), &box.bigRewardEggsProbabilities01);
    PlayerData::Instance()->SetGoldenGiftBox(true);
    StatisticsData::Instance()->SetTimeTravelsPerformed(1);
    EXPECT_EQ(&box.GetBigRewardEggsProbabilities(), &box.goldenRewardEggsProbabilities02);
    EXPECT_EQ(box.GetBaseRewardAmount(7), 7 * 200 * 4);
    EXPECT_EQ(box.GetBigRewardDiamondsAmount(), 20);
    EXPECT_EQ(box.GetBigRewardTLECurrencyAmount(), 200);
}

TEST(PetGameDataContainer, FindsEachPetByItsIDWhileTheListChanges) {
    PetGameDataContainer pets;
    const auto add = [&](int id) {
        PetGameData pet;
        pet.ID = id;
        pets.petsGameDatas.push_back(pet);
    };
    // Compares addresses and not just IDs, so a pet found in storage that the list has given up
    // would fail.
    const auto expectEachFound = [&](std::string_view after) {
        for (const PetGameData& pet : pets.petsGameDatas)
            EXPECT_EQ(pets.GetPetGameData(pet.ID), &pet) << pet.ID << " after " << after;
    };
    for (const int id : {7, 3, 11})
        add(id);
    // This round has to come before the changes: whatever the container might remember from it
    // about where a pet stands is what the later steps put out of date.
    expectEachFound("the first look");
    for (int id = 20; id < 40; ++id)
        add(id);
    expectEachFound("the list grew");
    // Rewritten where they stand: the list keeps its storage and its size.
    std::swap(pets.petsGameDatas[1].ID, pets.petsGameDatas[2].ID);
    pets.petsGameDatas[0].ID = 5;
    expectEachFound("two pets swapped their IDs");
    std::ranges::reverse(pets.petsGameDatas);
    // The reversal moves the pets to other positions, and the copy brings storage of its own,
    // while the size stays at 23.
    pets.petsGameDatas = std::vector(pets.petsGameDatas);
    expectEachFound("the list was replaced");
}

TEST(DesignDataScriptables, ConvertBothWaysAndRefuseAnotherRecord) {
    WorldParametersDataScriptable source, target;
    source.values.worldsPerTier = 7;
    target.ApplyDataObject(*source.GenerateDataObject());
    // A record of another type is refused with an error. The 7 checked afterwards shows both that
    // the first call arrived and that the refused one changed nothing.
    Testing::ExpectError("Can't apply, wrong object type GameProgressionData");
    target.ApplyDataObject(GameProgressionData());
    EXPECT_EQ(target.values.worldsPerTier, 7);
    EXPECT_EQ(source.GetDataType().Name(), "WorldParametersData");
    EXPECT_EQ(PetsDataScriptable().GetDataType().Name(), "PetGameDataContainer");
}

}  // namespace
}  // namespace Game
