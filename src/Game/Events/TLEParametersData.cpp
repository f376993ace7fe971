/*
 * Answers price, amount and exchange questions from the event's design values, picking the field
 * by rarity, item index or offer number.
 */
#include "Game/Events/TLEParametersData.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Random.h"

namespace Game {
namespace {

// The rarity's numeric value is the index, so callers list the values in the enum's order. A list
// that is too short still compiles and leaves zeros at its end.
int ByRarity(PetRarity rarity, const std::array<int, kPetRarities.size()>& values) {
    if (!IsRarity(rarity))
        throw Base::RangeError("rarity is out of range: {}.", static_cast<int>(rarity));
    return values[static_cast<size_t>(rarity)];
}

}  // namespace

REGISTER(TLEParametersData)

int TLEParametersData::GetTLEItemRandomIndex() const {
    return Base::Random::Range(0, static_cast<int>(TLEItemDestroyedRewardAmount.size()));
}

int TLEParametersData::GetTLEItemRewardAmount(int index) const {
    // This test has to come before the clamp, whose upper bound would be -1 for an empty list.
    // With three items, index 7 gives the last and -2 the first.
    if (TLEItemDestroyedRewardAmount.empty()) {
        Base::Log::Error("The event has no items.");
        return 0;
    }
    return TLEItemDestroyedRewardAmount[std::clamp(index, 0,
                                                   static_cast<int>(TLEItemDestroyedRewardAmount.size()) - 1)];
}

int TLEParametersData::GetEggsPriceFromRarity(PetRarity rarity) const {
    return ByRarity(rarity, {commonEggsPrice, rareEggsPrice, epicEggsPrice, legendaryEggsPrice});
}

int TLEParametersData::GetEggsAmountFromRarity(PetRarity rarity) const {
    return ByRarity(rarity, {commonEggsAmount, rareEggsAmount, epicEggsAmount, legendaryEggsAmount});
}

int TLEParametersData::GetShopTLEKeyOfferPrice(int offerIndex) const {
    switch (offerIndex) {
    case 1: return shopTLEKeyOffer1Price;
    case 2: return shopTLEKeyOffer2Price;
    case 3: return shopTLEKeyOffer3Price;
    default: throw Base::RangeError("There is no key offer {}.", offerIndex);
    }
}

int TLEParametersData::ConvertDiamondsIntoTLECurrency(int diamonds) const {
    return Base::RoundToInt(diamondsToTLECConversionRate * static_cast<float>(diamonds));
}

// At a rate of 2, 7 currency is 3.5 and becomes 4 diamonds, while 5 is 2.5 and becomes 2. Rounding
// means that converting there and back can change the amount.
int TLEParametersData::ConvertTLECurrencyIntoDiamonds(int amount) const {
    return Base::RoundToInt(1 / diamondsToTLECConversionRate * static_cast<float>(amount));
}

}  // namespace Game
