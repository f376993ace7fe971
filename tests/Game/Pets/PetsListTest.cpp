/*
 * Checks the sums and choices that PetsList makes over the roster: egg prices, random draws,
 * browsing order, averages, unlocking by family and the trimming of spare eggs. The expected
 * numbers follow from the flat design and the price tables that the fixture sets up, so a change
 * there shifts them. Tests make pets count by owning them first, since most of these queries pass
 * over pets that the player lacks.
 */
#include "Base/Errors.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/Eggs/EggsDistributionData.h"
#include "PetsTest.h"

#include <set>

namespace Game {
namespace {

using testing::ElementsAre;
using PetsListTest = PetsTest;

TEST_F(PetsListTest, PricesEndInTheirLastEntryAndCountHeldEggs) {
    EXPECT_EQ(Pet(kCommon).GetEggPriceToLevelUp(), 2);
    EXPECT_EQ(Pet(kCommon).GetSnapshot().Price(), 1);
    PetData& pet = Own(kCommon);
    pet.SetEggCount(4);
    EXPECT_EQ(Roster().GetPriceToReachBaseLevel(pet, 1), 0);
    EXPECT_EQ(Roster().GetPriceToReachBaseLevel(pet, 2), -2);
    // From level 1 to 6 the prices are 2, 3, 5, 5 and 5, as the last entry repeats. That makes 20,
    // less the 4 eggs held. A negative result, as for level 2, means eggs to spare, but a level
    // already reached gives 0 and not -4.
    EXPECT_EQ(Roster().GetPriceToReachBaseLevel(pet, 6), 16);
}

TEST_F(PetsListTest, SavedPricesFallBackOnTheFirstTables) {
    EXPECT_EQ(Roster().SerializeAllCurrentEggPricesToLevelUp(),
              R"({"commonPrices":[1,2,3,5],"rarePrices":[7],"epicPrices":[8],"legendaryPrices":[9]})");
    // The fallback is the fixture's `v1_prices`, not its current prices. It works for each rarity
    // by itself, so a save that has only rare prices still gets 4 for the other three.
    EXPECT_EQ(Roster().DeserializeAllEggPricesToLevelUp(""), (EggPriceTables{{4}, {4}, {4}, {4}}));
    EXPECT_EQ(Roster().DeserializeAllEggPricesToLevelUp(R"({"rarePrices":[6,7]})"),
              (EggPriceTables{{4}, {6, 7}, {4}, {4}}));
}

TEST_F(PetsListTest, WorldEggsWaitForTheirTierAndTheRarestForATimeTravel) {
    EggsDistributionData& eggs = *DesignData().GetEggsDistributionData();
    eggs.eggCommonWeight = eggs.eggRareWeight = eggs.eggEpicWeight = eggs.eggLegendaryWeight = 1;
    eggs.eggRareMinTier = eggs.eggEpicMinTier = 5;
    eggs.eggLegendaryMinTier = 6;
    eggs.mysticNestCommonWeight = 0;
    const auto drawn = [](int tier) {
        std::set<int> IDs;
        // With four equal weights, the chance that 100 draws miss one of the rarities is about one
        // in a trillion, so the exact sets below are stable.
        for (int draw = 0; draw < 100; ++draw)
            IDs.insert(Roster().GetRandomUnlockedPetDataAtTier(tier, false)->ID());
        return IDs;
    };
    for (const int ID : {kCommon, kRare, kEpic, kLegendary})
        Own(ID);

    EXPECT_THAT(drawn(4), ElementsAre(kCommon));
    // Tier 6 meets every minimum tier, yet epic and legendary stay out until a time travel has
    // been performed.
    EXPECT_THAT(drawn(6), ElementsAre(kCommon, kRare));
    Statistics().SetTimeTravelsPerformed(1);
    EXPECT_THAT(drawn(5), ElementsAre(kCommon, kRare, kEpic));
    EXPECT_THAT(drawn(6), ElementsAre(kCommon, kRare, kEpic, kLegendary));
    WorldData::Instance()->SetTierCount(5);
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_NE(Roster().GetRandomUnlockedPetDataAtCurrentTier(false)->ID(), kLegendary);
    // With `true` the mystic nest's weights apply. Common is the only rarity allowed at tier 4 and
    // its weight there is 0, so nothing can be drawn, and drawing anyway throws.
    EXPECT_FALSE(Roster().HasAtLeastOneUnlockedPetAtTier(4, true));
    EXPECT_THROW(Roster().GetRandomUnlockedPetDataAtTier(4, true), Base::InvalidOperationError);
}

TEST_F(PetsListTest, BrowsingVisitsEachOwnedPetOnceWithTheDeckFirst) {
    // With no pet owned, the search comes back to the ID it started from.
    EXPECT_EQ(Roster().GetNextPetUnlocked(7)->ID(), 7);
    StartHub();
    for (const int ID : {3, 9, 44})
        Own(ID);
    Equip(9, 1);
    // These two go by roster order, wrap at both ends and ignore the deck: pet 9 is equipped, yet
    // 44 is followed by 3.
    EXPECT_EQ(Roster().GetNextPetData(Pet(44))->ID(), 3);
    EXPECT_EQ(Roster().GetPreviousPetData(Pet(3))->ID(), 44);

    // The eight deck slots come first, then the 45 pets of the roster.
    EXPECT_EQ(Roster().InventoryPets().size(), 53);
    EXPECT_EQ(Roster().GetNextInventoryPet(Pet(9))->ID(), 3);
    EXPECT_EQ(Roster().GetNextInventoryPet(Pet(3))->ID(), 44);
    EXPECT_EQ(Roster().GetNextInventoryPet(Pet(44))->ID(), 9);
    Pet(9).RemoveFromDeck();
    EXPECT_EQ(Roster().GetNextInventoryPet(Pet(3))->ID(), 9);
    // An emptied slot keeps its place in the list as a null entry, so callers must check before
    // using one.
    EXPECT_FALSE(Roster().InventoryPets()[1]);
}

TEST_F(PetsListTest, SumsAndAveragesCountOwnedPets) {
    Own(kCommon, 2);
    Own(kOtherCommon, 5);
    Own(40, 4);
    // (2 + 5 + 4) / 3 is 3.67, truncated to 3. Leaving out all three pets gives 1, not a division
    // by zero.
    EXPECT_EQ(Roster().GetAveragePetsBaseLevel(), 3);
    EXPECT_EQ(Roster().GetAveragePetsBaseLevel(std::array{kCommon, kOtherCommon, 40}), 1);
    // Only levels above the first count: 1 + 4 + 3.
    EXPECT_EQ(Roster().GetTotalPetsLevelForRewardsMultiplier(), 8);
    // At 100 damage a level, the pets at levels 2 and 5 give 200 + 500; pet 40 belongs to another
    // family.
    EXPECT_EQ(Roster().GetPetCategoryEffectValue(PetCategory::Dragon), 700);
    EXPECT_EQ(Roster().GetPetCategoryEffectValue(PetCategory::Leviathan), 0);
    EXPECT_EQ(Roster().GetAvailablePetsCountByRarity(PetRarity::Common, true), 8);

    // By rarity: the mean is truncated and leaves out the given pets; the highest is at least 1.
    Own(kRare, 3);
    EXPECT_EQ(Roster().GetOwnedPetsWithRarity(PetRarity::Common).size(), 3);
    EXPECT_EQ(Roster().GetAveragePetsBaseLevelFromRarity(PetRarity::Common), 3);
    // Without the pet at level 2 the mean is (5 + 4) / 2, so 4; without pet 40 it is (2 + 5) / 2,
    // so 3.
    EXPECT_EQ(Roster().GetAveragePetsBaseLevelFromRarity(PetRarity::Common, std::array{kCommon}), 4);
    EXPECT_EQ(Roster().GetAveragePetsBaseLevelFromRarity(PetRarity::Common, std::array{40}), 3);
    EXPECT_EQ(Roster().GetAveragePetsBaseLevelFromRarity(PetRarity::Epic), 1);
    EXPECT_EQ(Roster().GetMaxPetsBaseLevelFromRarity(PetRarity::Common), 5);
    EXPECT_EQ(Roster().GetMaxPetsBaseLevelFromRarity(PetRarity::Epic), 1);
}

TEST_F(PetsListTest, AFamilyIsUnlockedWholeInRosterOrder) {
    std::vector<int> unlocked;
    PetData::onPetUnlocked.Add(&listener, [&](const PetData& pet) { unlocked.push_back(pet.ID()); });
    EXPECT_FALSE(Roster().PlayerHasAnyPetFromCategory(PetCategory::Drake));
    Own(7, 4);
    EXPECT_TRUE(Roster().PlayerHasAnyPetFromCategory(PetCategory::Drake));
    // Owning pet 7 has raised the event as well. Once that is forgotten, the list shows that the
    // family's unlock skips a pet already owned, which also keeps its level.
    unlocked.clear();

    Roster().UnlockPetsFromCategory(PetCategory::Drake);
    EXPECT_THAT(unlocked, ElementsAre(5, 6, 8, 9));
    EXPECT_EQ(Pet(7).Level(), 4);
    EXPECT_FALSE(Roster().PlayerHasAnyPetFromCategory(PetCategory::Dragon));
}

TEST_F(PetsListTest, OldSavesLoseSpareEggsOfHighCommonAndRarePets) {
    Pet(kCommon).InitializeFromPetInfo({.level = 13, .eggs = 25});
    Pet(kRare).InitializeFromPetInfo({.level = 12, .eggs = 25});
    Pet(kEpic).InitializeFromPetInfo({.level = 13, .eggs = 25});
    // Only the common pet is cut, from 25 eggs to 10. The epic one has the same level and keeps
    // its eggs, so level alone doesn't decide, and the rare one at level 12 is left alone too.
    Roster().MetagoalUpdateReduceSpareEggs();
    EXPECT_THAT((std::array{Pet(kCommon).EggCount(), Pet(kRare).EggCount(), Pet(kEpic).EggCount()}),
                ElementsAre(10, 25, 25));
}

}  // namespace
}  // namespace Game
