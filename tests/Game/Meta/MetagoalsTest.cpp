/*
 * Replaces the shipped milestones with two small ones, at tiers 10 and 20, and checks how features
 * unlock, how rewards are paid and how authoring assets become records. Whether a feature is open
 * follows from the highest tier claimed, compared with the milestone that holds it. Goals and Goal
 * refer to the live design data, so collecting can change the very records that later checks read.
 */
#include "Base/Reflection/Json.h"
#include "Game/Meta/Calendar/DailyConnectionRewardDataScriptable.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalsRewardsDataScriptable.h"
#include "Game/Meta/RewardsTest.h"

namespace Game {
namespace {

using enum MetaRewardType;

class MetagoalsTest : public RewardsTest {
protected:
    MetagoalsTest() {
        // Everything is written before Boot so that the game starts with it. Keys match whatever
        // their case, as "RewardType" and "INDEX" show. Type 7 with index 2 unlocks the rare pet,
        // and type 3 pays the first kind of key.
        WriteAsset("design/MetagoalRewardDataContainer.json", R"({"metagoalRewardDatas": [
            {"tier": 10, "rewards": [{"RewardType": 7, "INDEX": 2}],
             "secondaryRewards": [{"rewardType": 10, "index": 1}, {"rewardType": 3, "rewardAmount": 2}]},
            {"tier": 20, "rewards": [{"rewardType": 10, "index": 1}, {"rewardType": 13, "index": 9}]}]})");
        // A reward without a type is hard currency, which the last test relies on.
        WriteAsset("data/Five.json", R"({"type": "MetagoalReward", "tier": 5, "rewards": [{"rewardAmount": 8}]})");
        WriteAsset("data/Goals.json", R"({"type": "MetagoalsRewardsDataScriptable", "tmpMetagoalRewards": ["Five"]})");
        WriteAsset("data/Day.json", R"({"type": "DailyConnectionReward", "rewards": [{"rewardAmount": 4}]})");
        WriteAsset("data/Week.json", R"({"type": "DailyConnectionRewardDataScriptable",
                                         "cycleDailyConnectionRewardScriptables": ["Day"]})");
        Boot();
    }

    static MetagoalRewardDataContainer& Goals() { return *DesignData().GetMetagoalRewardDataContainer(); }
    static MetagoalRewardData& Goal(int index) { return Goals().metagoalRewardDatas.at(index); }
};

TEST_F(MetagoalsTest, AFeatureFollowsTheFirstMilestoneThatHoldsIt) {
    EXPECT_FALSE(Goals().IsDailyShopSlotUnlocked(1));
    Player().SafeSetHighestMetagoalRewardTierClaimed(10);
    // Slot 1 stands at tier 10 and again at tier 20, and the earlier one opens it. No milestone
    // holds slot 2, so it stays shut.
    EXPECT_TRUE(Goals().IsDailyShopSlotUnlocked(1));
    EXPECT_FALSE(Goals().IsDailyShopSlotUnlocked(2));
    EXPECT_FALSE(Goals().SpecialBiomeUnlocked(9));
    Player().SafeSetHighestMetagoalRewardTierClaimed(20);
    EXPECT_TRUE(Goals().SpecialBiomeUnlocked(9));

    const MetagoalRewardData copy = Goal(0);
    // A milestone is recognised by its address, not its content: an equal copy is not found,
    // although its tier has been claimed.
    EXPECT_FALSE(Goals().RewardUnlocked(&copy));
    EXPECT_EQ(Goals().GetPetRewardData(kRarePet), &Goal(0));
    EXPECT_EQ(Goals().GetPetRewardData(1), nullptr);
}

TEST_F(MetagoalsTest, AnOwnedPetBecomesEggsUntilTheProfileIsReset) {
    Pet(kRarePet).Unlock();
    Goal(0).CollectReward(false);
    EXPECT_EQ(Pet(kRarePet).EggCount(), MetagoalProgression::Instance()->GetUnlockPetEggCountFallback(PetRarity::Rare));
    EXPECT_EQ(Player().Keys01(), 2);
    // Paying eggs in place of an owned pet also takes the pet out of the shared milestone record.
    EXPECT_FALSE(Goal(0).HasPetRewardData(kRarePet));

    // The reset must bring the pet reward back, or the second collection would pay eggs again
    // instead of unlocking the pet.
    Player().DeleteData(true);
    Goal(0).CollectReward(false);
    EXPECT_TRUE(Pet(kRarePet).IsUnlocked());
    EXPECT_EQ(Pet(kRarePet).EggCount(), 0);
}

TEST_F(MetagoalsTest, ShortDataIsLoggedAndSkipped) {
    WriteAsset("data/MetagoalProgression.json", "{}");
    // The fixture has already started the game with full data, so a second start is needed to pick
    // up the emptied asset.
    Boot();
    Pet(kRarePet).Unlock();
    Testing::ExpectError("No eggs stand in");
    Goal(0).CollectReward(false);
    // The missing egg count costs only the pet's replacement; the keys in the same milestone are
    // still paid.
    EXPECT_EQ(Player().Keys01(), 2);

    const MetagoalProgression& progression = *MetagoalProgression::Instance();
    EXPECT_EQ(progression.GetFeatureUnlockDescription(Goal(1), false), "");
    Testing::ExpectError("pet 999");
    EXPECT_THAT(progression.GetRewardInfo(ForPet(UnlockPet, 999)), testing::IsEmpty());
}

TEST_F(MetagoalsTest, AuthoringAssetsAreGatheredIntoRecords) {
    const auto& goals = Engine::Assets::Load<MetagoalsRewardsDataScriptable>("Goals").values.metagoalRewardDatas;
    EXPECT_EQ(goals.at(0).tier, 5);
    EXPECT_EQ(goals.at(0).GetRewardTypeAmount(HardCurrency), 8);
    const auto& week = Engine::Assets::Load<DailyConnectionRewardDataScriptable>("Week").values;
    // The asset leaves out the initial days, which gives an empty run, not an error.
    EXPECT_EQ(week.GetNbInitialDailyConnectionRewards(), 0);
    EXPECT_EQ(week.cycleDailyConnectionRewardDatas.at(0).GetRewardTypeAmount(HardCurrency), 4);
}

}  // namespace
}  // namespace Game
