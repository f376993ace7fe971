/*
 * Checks how chests turn weights, guaranteed counts and the highest tier reached into egg rewards,
 * and how the drop and unlock generators pick from a list of pets. A test sets the state first,
 * mostly by owning pets, then asks a chest or generator for rewards, rates or texts. Which pets
 * are owned is read at call time, so the same object answers differently after another pet joins.
 * Random draws are checked by exact totals or by shares within a tolerance.
 */
#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Game/Pets/Eggs/PetUnlockGenerator.h"
#include "Game/UI/UIParameters.h"
#include "PetsTest.h"
#include "QZR/Localization/Localization.h"

#include <set>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Chest = EggRewardProbabilities;
using enum PetRarity;

struct EggsTest : PetsTest {
    // Each call draws anew. Counts are summed because a pet may appear in several rewards, and a
    // pet without a reward gets no key.
    static std::map<int, int> EggsByPet(const Chest& chest) {
        std::map<int, int> eggs;
        for (const EggReward& reward : chest.GenerateEggRewards())
            eggs[reward.petData->ID()] += reward.eggCount;
        return eggs;
    }

    static std::string Plain(const std::string& text) { return QZR::Localization::RemoveHTML(text); }
};

TEST_F(EggsTest, AChestGrowsWithTheHighestTier) {
    Statistics().SetHighestTierReached(250);
    // 20 is 10 plus twice 10 * 0.5; compounding two steps would give 22.5. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Chest{._baseEggsAmount = 10, ._multiplier = 0.5f}.GetCurrentEggsAmount()), 20);
    EXPECT_EQ((Chest{._baseEggsAmount = 10, ._maxTierStep = 251}.GetCurrentEggsAmount()), 10);
    EXPECT_EQ((Chest{._baseEggsAmount = 10, ._maxTierStep = 0}.GetCurrentEggsAmount()), 10);
}

TEST_F(EggsTest, WhatNoPetCanTakeGoesToALowerRarity) {
    const Chest chest{._rarity = Chest::Rarity::All,
                      ._baseEggsAmount = 2,
                      ._commonWeight = 70,
                      ._rareWeight = 20,
                      ._epicWeight = 10,
                      ._legendaryGuaranteed = 2};
    Own(kCommon);
    EXPECT_THAT(EggsByPet(chest), ElementsAre(Pair(kCommon, 2)));
    Own(kRare);
    EXPECT_THAT(EggsByPet(chest), ElementsAre(Pair(kRare, 2)));
    const Chest::EggsProbabilities plan = chest.GetAdjustedEggsProbabilities();
    // No epic pet is owned yet, so Epic's 10 joins Rare's 20 and the total stays 100.
    EXPECT_EQ(plan.m_PetRarityDropRates, (PetRarityDropRates{{Common, 70}, {Rare, 30}}));
    EXPECT_EQ(plan.GetPetRarityDropRateForRarity(Epic), (PetRarityDropRate{Epic, 0}));
    EXPECT_EQ(plan.GetTotalPetRarityDropRate(), 100);
    Own(kEpic);
    EXPECT_THAT(EggsByPet(chest), ElementsAre(Pair(kEpic, 2)));

    // Moved weight goes to the nearest lower rarity present, so Epic's 5 passes Legendary by and
    // makes Common 6. With nothing lower, as for Common's 5 below, the nearest higher one takes
    // it.
    EXPECT_EQ(MoveDropRates({{Legendary, 1}, {Common, 1}}, PetRarityDropRates{{Epic, 5}}),
              (PetRarityDropRates{{Legendary, 1}, {Common, 6}}));
    EXPECT_EQ(MoveDropRates({{Legendary, 1}, {Epic, 1}}, PetRarityDropRates{{Common, 5}}),
              (PetRarityDropRates{{Legendary, 1}, {Epic, 6}}));
}

TEST_F(EggsTest, AMixedChestDealsEveryEggByWeight) {
    for (const int ID : {kCommon, kOtherCommon, kRare, kLegendary})
        Own(ID);
    auto eggs = EggsByPet({._rarity = Chest::Rarity::All,
                           ._baseEggsAmount = 4003,
                           ._commonWeight = 3,
                           ._commonSplit = 4,
                           ._rareWeight = 1,
                           ._legendaryGuaranteed = 3});
    // The guaranteed eggs come off first. The other 4000 split 3 to 1, and the two owned commons
    // share their 3000, hence 1500 each.
    EXPECT_EQ(eggs[kLegendary], 3);
    EXPECT_EQ(eggs[kCommon] + eggs[kOtherCommon] + eggs[kRare], 4000);
    EXPECT_NEAR(eggs[kRare], 1000, 100);
    EXPECT_NEAR(eggs[kCommon], 1500, 100);
}

TEST_F(EggsTest, WithoutFittingPetsAChestGivesWhatItCan) {
    Own(kRare);
    Testing::ExpectError("no Pet can receive eggs for Rarity 'Common'");
    Testing::ExpectError("no Pet can receive eggs for Rarity 'Epic'");
    Testing::ExpectError("no Pet can receive 3 of the eggs");
    EXPECT_THAT(EggsByPet({._rarity = Chest::Rarity::Common}), IsEmpty());
    EXPECT_THAT(EggsByPet({._rarity = Chest::Rarity::Epic}), IsEmpty());
    EXPECT_THAT(EggsByPet({._rarity = Chest::Rarity::All, ._baseEggsAmount = 5, ._rareGuaranteed = 2}),
                ElementsAre(Pair(kRare, 2)));
    // Epic's weight does not reach the owned rare pet here, as this chest sets no weight for Rare
    // that could take it.
    EXPECT_THAT(EggsByPet({._rarity = Chest::Rarity::All, ._baseEggsAmount = 3, ._commonWeight = 0, ._epicWeight = 1}),
                IsEmpty());
}

TEST_F(EggsTest, CollectingShowsTheOldStateAndThenAddsTheEggs) {
    Own(kRare).SetEggCount(1);
    std::vector<std::string> heard;
    Chest::onRandomEggsRewardGenerated.Add(&listener, [&](const auto& rewards, const auto& snapshots, int chestIndex) {
        heard.push_back(fmt::format("{} to {} from {}", rewards.at(0).eggCount, snapshots.at(0).eggCount, chestIndex));
    });
    PetData::onEggCountChangedAnalytics.Add(
        &listener, [&](const PetData&, int, const std::string& context) { heard.push_back(context); });
    // Listeners get the rewards with the old counts before any egg is added: 4 * 3 = 12 eggs for a
    // pet that still has 1. The analytics event follows, and the pet ends at 13.
    Chest::GenerateAndCollectEggRewardsFromChest({._rarity = Chest::Rarity::Rare, ._baseEggsAmount = 4}, 2, 3);
    EXPECT_THAT(heard, ElementsAre("12 to 1 from 2", "chest_2"));
    EXPECT_EQ(Pet(kRare).EggCount(), 13);
}

TEST_F(EggsTest, AChestDescribesItself) {
    const Chest mixed{._rarity = Chest::Rarity::All,
                      ._baseEggsAmount = 9,
                      ._commonWeight = 70,
                      ._rareWeight = 25,
                      ._rareGuaranteed = 2,
                      ._legendaryWeight = 5};
    EXPECT_EQ(Plain(mixed.GetProbabilitiesWeights()), "Rare: 25.00%\nLegendary: 5.00%");
    EXPECT_EQ(Plain(mixed.GetShortInfoText()), " 9");
    Own(kRare);
    EXPECT_EQ(Plain(mixed.GetShortInfoText()), " 2\n+ 7 random eggs\n");
    // Common keeps 70% although no common pet is owned, while Legendary's 5 moves down to Rare: 25
    // + 5 = 30.
    EXPECT_EQ(Plain(mixed.GetInfoText()), " 2    0    0\n+\n7 random eggs\n 70%    30%    0%    0%");
    EXPECT_EQ(Chest{._rarity = Chest::Rarity::Legendary}.GetInfoText(),
              "<gradient=TextLegendary>1 legendary egg</gradient>");
    // The value already is a percentage and is not multiplied by 100; the exact tie 0.125 rounds
    // to the even digit.
    EXPECT_EQ(UIParameters::ColoredPercentage(0.125f, Base::kBlack), "<color=#000000FF>0.12%</color>");
}

TEST_F(EggsTest, ADropWeighsEachPetAndHonoursAGrowingBlackList) {
    const CustomPetDatasList pets({Pet(kCommon), Pet(kOtherCommon), Pet(kRare), Pet(kEpic)});
    const auto picked = std::make_shared<BlackListPetDataListFilter>();
    const auto filter = std::make_shared<CompositePetDataListFilter>();
    filter->AddFilter(picked);
    const RarityBasedPetDropGenerator generator(pets, filter, {{Common, 10}, {Rare, 20}});
    std::map<int, int> drops;
    for (int draw = 0; draw < 2000; ++draw)
        ++drops[generator.DropPet()->ID()];
    // Weights count per pet, not per rarity: 20 of 10 + 10 + 20 is half the draws, where sharing
    // by rarity would give about 1333.
    EXPECT_NEAR(drops[kRare], 1000, 80);
    EXPECT_EQ(drops[kEpic], 0);

    // The generator shares this filter, so a later change reaches it. With each weighted pet
    // barred CanDropPet is false, yet DropPet falls back on the epic pet, which has no rate.
    picked->m_BlackList = {Pet(kCommon), Pet(kOtherCommon), Pet(kRare)};
    EXPECT_FALSE(generator.CanDropPet());
    EXPECT_EQ(generator.DropPet()->ID(), kEpic);

    std::set<float> chances;
    for (int draw = 0; draw < 100; ++draw)
        chances.insert(PetDropGenerator::GeneratePetDropChance());
    EXPECT_GT(chances.size(), 90);
    EXPECT_TRUE(*chances.begin() >= 0 && *chances.rbegin() <= 1);
}

TEST_F(EggsTest, AnUnlockGeneratorRunsDryAsPetsAreUnlocked) {
    const CustomPetDatasList pets({Pet(kCommon), Pet(kRare), Pet(kEpic)});
    const PetRarityDropRates rates{{Common, 60}, {Rare, 30}, {Epic, 10}};
    Own(kEpic);
    EXPECT_FALSE(PetUnlockGenerator(0, pets, rates).GeneratePetUnlock());
    const auto drawn = PetUnlockGenerator(0, pets, rates).GetRandomPetToUnlock();
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->IsUnlocked());
    EXPECT_EQ(Plain(PetUnlockGenerator(0.125f, pets, rates).GetInfoText()),
              "12.5% chance of a new pet\n 60%    40%    0%    0%");

    // The chance of 7 is clamped to 1, so both draws below return a pet and can be dereferenced.
    // Drawing does not unlock; the caller must, or the generator would never run dry.
    const PetUnlockGenerator sure(7, pets, rates);
    EXPECT_EQ(sure.GetAdjustedPetUnlockChance(), 1);
    EXPECT_EQ(Plain(sure.GetAvailableRaritiesText()), "Common | Rare");
    sure.GeneratePetUnlock()->Unlock();
    sure.GeneratePetUnlock()->Unlock();
    EXPECT_FALSE(sure.GeneratePetUnlock());
    EXPECT_EQ(sure.GetAdjustedPetUnlockChance(), 0);
    EXPECT_EQ(sure.GetBasePetUnlockChance(), 1);
}

}  // namespace
}  // namespace Game
