/*
 * Checks which biome comes next at a given tier, how a special biome's chance is made up, and how
 * gemstone kinds are drawn. The first fixture builds a small list of its own and counts the
 * outcomes of a thousand draws, so a certain result must come 1000 times and a random one close to
 * its share. Tests on the shipped data then check that a new biome can be found at each tier
 * tried, and that the pets' share of a chance follows the deck.
 */
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Biomes/SpecialBiome.h"
#include "Support/Engine/EngineTest.h"

namespace Game {
namespace {

// Stands for "no biome" both as the previous ID and as the key under which empty choices are
// counted, and for "no gemstone" as a drawn index.
constexpr int kNone = -1;

// Normal biomes 0 (tiers 1 to 9), 1 (thrice as heavy) and 2 (from tier 7); step biomes 3 and 4; special ones 5 and 6.
class BiomeChoice : public Testing::EngineTest {
protected:
    BiomeChoice() {
        normal[0].maximumTier = 10;
        normal[1].weight = 30;
        normal[2].minimumTier = 7;
        for (StepBiome& biome : step) {
            biome.firstAppearanceTier = 15;
            biome.stepAppearance = 10;
        }
        step[1].stepRelative = false;
        // An ID is the list's size just before the biome is added, so the order of these three
        // calls gives the IDs 0 to 6 that the tests rely on.
        Enlist(normal, list.normalBiomes);
        Enlist(step, list.stepBiomes);
        Enlist(special, list.specialBiomes);
    }

    void Enlist(auto& biomes, auto& into) {
        for (auto& biome : biomes) {
            biome.biomeID = list.GetBiomesCount();
            into.push_back(&biome);
        }
    }

    // How often in a thousand choices each ID comes.
    std::map<int, int> Choices(int tier, int previousID = kNone) {
        std::map<int, int> counts;
        for (int round = 0; round < 1000; ++round) {
            const auto biome = list.GetNewBiomeAtTier(tier, list.GetBiomeByID(previousID));
            ++counts[biome ? biome->biomeID : kNone];
        }
        return counts;
    }

    std::array<NormalBiome, 3> normal;
    std::array<StepBiome, 2> step;
    std::array<SpecialBiome, 2> special;
    BiomesList list;
};

TEST_F(BiomeChoice, SomeTiersLeaveNoChoice) {
    // Step biome 3 comes at 15 and 25, counted from its first tier. Biome 4 is not relative and
    // comes at 20, a multiple of its step, but not at 10, which lies before its first tier. Biome
    // 2 is certain at its minimum tier 7, even after itself. Elsewhere the previous normal biome
    // is left out: at tier 5 after 1, just 0 remains, and at tier 10 biome 0 is past its range.
    const struct {
        int tier, previous, chosen;
    } cases[] = {{15, 3, 3}, {25, 0, 3}, {20, 0, 4}, {7, 2, 2}, {5, 1, 0}, {5, 0, 1}, {10, 1, 2}};
    for (const auto [tier, previous, chosen] : cases)
        EXPECT_EQ(Choices(tier, previous)[chosen], 1000) << "tier " << tier << " after " << previous;

    // At tier 10 after biome 1, biome 2 was the last candidate. A weight of zero takes it out as
    // well, and the choice comes back empty.
    normal[2].weight = 0;
    EXPECT_EQ(Choices(10, 1)[kNone], 1000);
}

TEST_F(BiomeChoice, NormalBiomesComeByWeight) {
    // The previous biome is a step biome, so no normal one is left out. The weights 10, 30 and 10
    // give shares of 20, 60 and 20 percent. Tier 7 would not do here, as biome 2 is certain there.
    auto counts = Choices(9, 3);
    EXPECT_NEAR(counts[0], 200, 50);
    EXPECT_NEAR(counts[1], 600, 50);
    EXPECT_NEAR(counts[2], 200, 50);
}

TEST_F(BiomeChoice, UnlockedSpecialBiomesYieldOnlyToStepBiomes) {
    special[0].defaultProbability = special[1].defaultProbability = 100;
    list.UnlockSpecialBiome(6);
    // Without a special biome, tier 7 would give biome 2 for certain, as the last check shows, so
    // an unlocked special one outranks even that.
    EXPECT_EQ(Choices(7)[6], 1000);
    EXPECT_EQ(Choices(15)[3], 1000);
    list.UnlockSpecialBiome(5);
    EXPECT_NEAR(Choices(7)[5], 500, 60);
    list.LockAllSpecialBiomes();
    EXPECT_EQ(Choices(7)[2], 1000);
}

TEST_F(BiomeChoice, ASpecialChanceRoundsUpAndIgnoresNegativeExtras) {
    special[0].SetRuneExtraProbability(0.4f);
    EXPECT_EQ(special[0].GetOverallProbability(), 2);
    special[0].defaultProbability = 3;
    special[0].SetRuneExtraProbability(-80);
    special[0].IncreasePetsExtraProbability(-80);
    EXPECT_EQ(special[0].GetOverallProbability(), 3);
    // Extras are a percentage of the default chance. The -80 was dropped when it was added, so the
    // pets' extra is now 100 and 3 doubles to 6. Had it been kept, the extra would be 20 and the
    // chance 3.6, rounded up to 4.
    special[0].IncreasePetsExtraProbability(100);
    EXPECT_EQ(special[0].GetOverallProbability(), 6);
}

TEST_F(BiomeChoice, TheShippedBiomesAlwaysOfferANewOne) {
    const BiomesList& shipped = *BiomesList::Instance();
    for (int tier = 1; tier <= 1000; ++tier) {
        for (const auto& previous : shipped.GetAllBiomes())
            ASSERT_TRUE(shipped.GetNewBiomeAtTier(tier, previous)) << tier;
        // One successful draw may be owed to a step or special biome. Two normal candidates are
        // needed because the previous one can't follow itself.
        const auto canBeDrawn = [&](const auto& biome) { return biome->IsAllowedAt(tier) && biome->weight > 0; };
        ASSERT_GE(std::ranges::count_if(shipped.normalBiomes, canBeDrawn), 2) << tier;
    }
}

using ShippedBiomes = GameTest;

// The pets' share of a special biome's chance is that of the pets in the deck, and nothing of those that left it.
TEST_F(ShippedBiomes, APetExtraToASpecialBiomeComesFromTheDeck) {
    SkipTutorial();
    BiomesList& biomes = *BiomesList::Instance();
    const Base::Ref<SpecialBiome> biome = biomes.specialBiomes.front();
    const auto helper = PetsList::Instance()->GetPetDataByID(0);
    DesignData().GetPetGameDataContainer()->petsGameDatas.at(0).m_ActiveEffectDatas = {
        {.m_StatEffect = StatEffect::Effect::AllSpecialBiomesExtraProbability, .m_EffectBaseValue = 12}};
    helper->Unlock();
    // With an extra of zero, the comparison after the refresh would hold even if the deck were
    // ignored.
    ASSERT_GT(helper->GetSpecialBiomeExtraProbability(biome), 0);

    // With a default of 100 percent the chance is 100 plus the extras.
    biome->defaultProbability = 100;
    biome->SetRuneExtraProbability(0);
    biome->SetPetsExtraProbability(-5);
    EXPECT_EQ(biome->GetOverallProbability(), 100);
    // This stale value has to be replaced by the refresh, not added to: the chance must end at 100
    // plus the helper's extra, without the 70.
    biome->SetPetsExtraProbability(70);
    for (int slot = 0; slot < Player().GetPetDeckNbSlots(); ++slot)
        Player().RestorePetSlot(slot == 0 ? helper->ID() : -1, slot);
    biomes.RefreshSpecialBiomesPetExtraProbability();
    EXPECT_EQ(biome->GetOverallProbability(), 100 + helper->GetSpecialBiomeExtraProbability(biome));

    Player().RestorePetSlot(-1, 0);
    biomes.RefreshSpecialBiomesPetExtraProbability();
    EXPECT_EQ(biome->GetOverallProbability(), 100);
}

TEST(Gemstones, ADrawOnATooEarlyKindPassesOnlyToLaterKinds) {
    GemstonesParametersData data;
    const auto count = [&](int index, int chance) {
        int found = 0;
        for (int round = 0; round < 1000; ++round)
            found += data.DrawGemstoneParameterIndex(3, chance) == index;
        return found;
    };
    EXPECT_EQ(count(kNone, 100), 1000);

    // At tier 3, kind 0 is too early and kind 1 is not. A draw of kind 0 moves on to kind 1, so a
    // full chance finds kind 1 each time and a chance of 20 finds it in about 200 of 1000 rounds.
    data.gemstoneParameters = {{.minimumTier = 5}, {.minimumTier = 1}};
    EXPECT_EQ(count(1, 100), 1000);
    EXPECT_NEAR(count(1, 20), 200, 50);
    EXPECT_EQ(count(kNone, 0), 1000);

    // Now the early kind comes last. The half of the draws that land on it have no later kind to
    // move on to and give nothing, and they do not go back to kind 0.
    std::ranges::reverse(data.gemstoneParameters);
    EXPECT_NEAR(count(kNone, 100), 500, 60);
    EXPECT_EQ(count(1, 100), 0);
}

}  // namespace
}  // namespace Game
