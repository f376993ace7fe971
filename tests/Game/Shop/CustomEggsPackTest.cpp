#include "Game/Shop/CustomEggs/CustomEggsPack.h"

#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {
namespace {

struct CustomEggsPackTest : GameTest {
    static PetData& Pet(int id, int level, int eggs) {
        PetData& pet = *PetsList::Instance()->GetPetDataByID(id);
        pet.SetUnlocked(true);
        pet.SetLevel(level);
        pet.SetEggCount(eggs);
        return pet;
    }
    static int Price(const PetData& pet) { return PetsList::Instance()->GetPriceAtCurrentBaseLevel(pet); }

    GameParametersData parameters;
};

TEST_F(CustomEggsPackTest, EachPassRaisesTheDiscountUpToItsMaximum) {
    // The shipped rule: 30 %, and 10 % more for each pack passed, up to 80 %.
    for (const auto& [passed, discount] : {std::pair{0, 30}, {1, 40}, {4, 70}, {5, 80}, {9, 80}})
        EXPECT_EQ(CustomEggsPack::Discount(parameters, passed), discount) << passed << " passed";
    parameters.customEggPromoPackMinDiscount = 10;
    parameters.customEggPromoPackDiscountInterval = 5;
    parameters.customEggPromoPackMaxDiscount = 30;
    EXPECT_EQ(CustomEggsPack::Discount(parameters, 3), 25);
    EXPECT_EQ(CustomEggsPack::Discount(parameters, 5), 30);
}

TEST_F(CustomEggsPackTest, ThePackHoldsWhatTheLevelLacksAndItsPriceIsTruncated) {
    PetData& pet = Pet(0, 3, 0);  // a common
    const int full = Price(pet);
    pet.SetEggCount(full - 3);
    parameters.customEggPromoPackCommonEggsPrice = 15;
    // 3 eggs at 15 with 30 % off: 0.7 x 45 = 31.5.
    const CustomEggsPack::Info info = CustomEggsPack::PackOf(parameters, pet, 0);
    EXPECT_EQ(info.neededEggs, 3);
    EXPECT_EQ(info.fullEggPrice, full);
    EXPECT_EQ(info.currentEggsAmount, full - 3);
    EXPECT_EQ(info.startLevel, 3);
    EXPECT_EQ(info.endLevel, 4);
    EXPECT_EQ(info.basePrice, 45);
    EXPECT_EQ(info.discountedPrice, 31);

    // A pet that got its eggs meanwhile lacks none.
    pet.SetEggCount(full);
    EXPECT_LT(CustomEggsPack::PackOf(parameters, pet, 0).neededEggs, 1);
    EXPECT_THROW(CustomEggsPack::EggPrice(parameters, static_cast<PetRarity>(7)), Base::RangeError);
}

TEST_F(CustomEggsPackTest, TheDeckPetLackingTheFewestEnoughEggsIsPromoted) {
    // Needing 40: 30 held leaves 10, under half; 15 held leaves 25.
    EXPECT_FALSE(CustomEggsPack::LacksEnoughEggs(parameters, 40, 30));
    EXPECT_TRUE(CustomEggsPack::LacksEnoughEggs(parameters, 40, 15));
    // Fewer than five missing never qualifies.
    EXPECT_FALSE(CustomEggsPack::LacksEnoughEggs(parameters, 6, 2));

    PetData& first = Pet(0, 10, 0);
    PetData& second = Pet(1, 10, 0);
    PetData& third = Pet(2, 10, 0);
    EXPECT_EQ(CustomEggsPack::RelevantPet(parameters, {}), nullptr);
    // Equal needs: the earlier slot.
    EXPECT_EQ(CustomEggsPack::RelevantPet(parameters, {first, second}).Get(), &first);
    second.SetEggCount(Price(second) / 4);
    EXPECT_EQ(CustomEggsPack::RelevantPet(parameters, {first, second}).Get(), &second);
    // At its maximum level a pet is never offered eggs.
    second.SetLevel(second.MaxLevel());
    first.SetEggCount(Price(first) - 2);
    EXPECT_EQ(CustomEggsPack::RelevantPet(parameters, {first, second, third}).Get(), &third);
}

}  // namespace
}  // namespace Game
