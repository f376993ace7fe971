/*
 * Checks the event's parameters at three levels: the arithmetic and index guards of a
 * default-built object, the completeness of the shipped design data, and its pet list. The last is
 * compared with what a scriptable source generates from the EventPets asset, so the two must be
 * changed together.
 */
#include "Engine/Time.h"
#include "Game/Events/TLEParametersDataScriptable.h"
#include "Game/Meta/RewardsTest.h"

namespace Game {
namespace {

using TLEParametersDataTest = RewardsTest;

TEST_F(TLEParametersDataTest, RoundsHalvesToEvenAndGuardsItsIndices) {
    TLEParametersData data;
    EXPECT_EQ(data.ConvertDiamondsIntoTLECurrency(10), 20);
    // The rate is 2 per diamond, so 25 gives 12.5 and 35 gives 17.5; each half goes to the even
    // neighbour, 12 and 18.
    EXPECT_EQ(data.ConvertTLECurrencyIntoDiamonds(25), 12);
    EXPECT_EQ(data.ConvertTLECurrencyIntoDiamonds(35), 18);
    EXPECT_THROW(data.GetShopTLEKeyOfferPrice(4), Base::RangeError);
    EXPECT_THROW(data.GetEggsPriceFromRarity(static_cast<PetRarity>(4)), Base::RangeError);

    // With the reward list still empty, drawing an index and reading its amount logs this error
    // and yields 0 instead of throwing.
    Testing::ExpectError("no items");
    EXPECT_EQ(data.GetTLEItemRewardAmount(data.GetTLEItemRandomIndex()), 0);
    data.TLEItemDestroyedRewardAmount = {1, 2, 5};
    // Unlike the price getters above, this one clamps: -3 reads the first entry and 3, one past
    // the end, reads the last.
    EXPECT_EQ(data.GetTLEItemRewardAmount(-3), 1);
    EXPECT_EQ(data.GetTLEItemRewardAmount(3), 5);
}

TEST_F(TLEParametersDataTest, TheShippedEventIsCompleteAndOver) {
    const TLEParametersData& data = *DesignData().GetTLEParametersData();
    for (const auto date :
         {data.TLEStartDate, data.TLEAnnoucementEndDate, data.TLELootEndDate, data.TLECompleteEndDate})
        EXPECT_LT(date, Base::DateTime(2021, 1, 1));
    EXPECT_FALSE(data.TLEItemDestroyedRewardAmount.empty());
    EXPECT_GT(data.TLEItemSpawnChanceRate.GetValueAtStep(1), 0);
    EXPECT_GT(data.diamondsToTLECConversionRate, 0);

    // Walking the fields by reflection means a newly added integer or Key field is checked without
    // touching this test.
    const Base::Place record = Base::PlaceOfValue(*DesignData().GetTLEParametersData());
    for (const Base::Field& field : record.type->fields) {
        const Base::Place value = field.In(record);
        if (value.type->kind == Base::Type::Kind::Integer)
            EXPECT_GT(std::stoi(value.type->print(value.address)), 0) << field.name;
        if (field.name.ends_with("Key"))
            EXPECT_TRUE(QZR::Localization::IsKnownKey(value.type->print(value.address))) << field.name;
    }
}

TEST_F(TLEParametersDataTest, TheShippedEventSellsTheEventPets) {
    TLEParametersDataScriptable source;
    source.allTLEPetDataList = &Engine::Assets::Load<PetDataListScriptable>("EventPets");
    source.values.TLELootEndDate = Base::DateTime(2027, 2, 1);
    source.values.unlockAllPrice = 900;
    source.values.levelUpAllOfferPrice = 300;
    const auto generated = source.GenerateDataObject();
    const auto& authored = dynamic_cast<TLEParametersData&>(*generated);
    // Generation keeps the level-up price of 300 but drops the authored loot end date and
    // unlock-all price, which come out as defaults.
    EXPECT_EQ(std::tuple(authored.TLELootEndDate, authored.unlockAllPrice, authored.levelUpAllOfferPrice),
              std::tuple(Base::DateTime(), 0, 300));
    // This refers into the generated object, which must therefore outlive the comparisons below.
    const std::vector<int>& eventPets = authored.allTLEPetIds;

    const TLEParametersData& data = *DesignData().GetTLEParametersData();
    EXPECT_EQ(data.allTLEPetIds, eventPets);
    EXPECT_THAT(data.boostedPetsIds, testing::IsSubsetOf(eventPets));
    EXPECT_GE(data.orderedUnlockablePetOffers.size(), 2u);
    for (const PetOffer& offer : data.orderedUnlockablePetOffers) {
        EXPECT_THAT(eventPets, testing::Contains(offer.petId));
        EXPECT_GT(offer.unlockPrice, 0);
    }
}

}  // namespace
}  // namespace Game
