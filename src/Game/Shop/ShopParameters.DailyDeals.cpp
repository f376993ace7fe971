/*
 * Draws a new set of daily deals and works out their prices. GenerateNewDailyDeals makes one pool
 * of pets for eggs and one for unlocks, and DrawDailyDeal fills each slot by rolling a kind among
 * the pools that still have a pet, then drawing from that pool. Both pools live through the whole
 * set, since they remember which pets are already taken. A slot that finds no pet becomes an
 * invalid deal, so the set keeps its size.
 */
#include "Game/Shop/ShopParameters.h"

#include "Base/Maths.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/Eggs/PetDropGenerator.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "Hollowpine/Extensions/ListExtensions.h"

namespace Game {

using BaseData::DailyDealInfo;

namespace {

// The rarity's numeric value is the index, so callers must list prices in the order of PetRarity.
// The cast turns a negative value into a huge one, and the single comparison rejects both ends.
int PriceOf(PetRarity rarity, const std::array<int, kPetRarities.size()>& prices) {
    const auto index = static_cast<size_t>(rarity);
    if (index >= prices.size())
        throw Base::RangeError("Unknown Rarity {}", Base::EnumName(rarity));
    return prices[index];
}

// False sorts before true: eggs at 30 give {false, false, 30} and come ahead of an unlock at 10,
// {false, true, 10}, while an invalid deal starts with true and follows both.
std::tuple<bool, bool, int> ShelfOrder(const DailyDealInfo& deal) {
    return {!deal.IsValid(), deal.unlock, deal.price};
}

}  // namespace

// The pets that one kind of deal can still offer in a set. None is drawn twice.
class ShopParameters::DealPets {
public:
    DealPets(const IPetDatasList& pets, std::shared_ptr<const IPetDataListFilter> eligible, PetRarityDropRates rates)
        : generator(pets, filter, std::move(rates)) {
        filter->AddFilter(std::move(eligible));
        filter->AddFilter(drawn);
    }

    bool CanDraw() const { return generator.CanDropPet(); }

    Base::Ref<PetData> Draw() {
        const auto pet = generator.DropPet();
        // A failed draw is not blacklisted; the null goes back to DrawDailyDeal.
        if (pet)
            drawn->m_BlackList.push_back(pet);
        return pet;
    }

private:
    // Members are built in the order declared, so the generator must stay below the filter it is
    // constructed with.
    std::shared_ptr<BlackListPetDataListFilter> drawn = std::make_shared<BlackListPetDataListFilter>();
    std::shared_ptr<CompositePetDataListFilter> filter = std::make_shared<CompositePetDataListFilter>();
    RarityBasedPetDropGenerator generator;
};

int ShopParameters::GetEggsDailyDealPrice(PetRarity rarity) const {
    return PriceOf(rarity, {_dailyDealCommonEggPrice, _dailyDealRareEggPrice, _dailyDealEpicEggPrice,
                            _dailyDealLegendaryEggPrice});
}

int ShopParameters::GetPetUnlockDailyDealPrice(PetRarity rarity) const {
    return PriceOf(rarity, {_dailyDealCommonPetUnlockPrice, _dailyDealRarePetUnlockPrice, _dailyDealEpicPetUnlockPrice,
                            _dailyDealLegendaryPetUnlockPrice});
}

// The first entry of the type wins. A missing one throws, so the configured rates need an entry
// for both kinds.
DailyDealTypeDropRate ShopParameters::GetDailyDealTypeDropRate(DailyDealTypeEnum type) const {
    const auto rate = std::ranges::find(_dailyDealTypeDropRates, type, &DailyDealTypeDropRate::m_DailyDealType);
    if (rate == _dailyDealTypeDropRates.end())
        throw Base::Error("DailyDealTypeEnum {} has no associated drop rate.", Base::EnumName(type));
    return *rate;
}

DailyDealTypeEnum ShopParameters::GetRandomDailyDealType(std::span<const DailyDealTypeDropRate> rates) {
    if (rates.empty()) {
        Base::Log::Error("Unable to generate random DailyDeal type.");
        return DailyDealTypeEnum::RandomEggs;
    }
    // A lone candidate is taken without a roll, even if its rate is 0.
    if (rates.size() == 1)
        return rates.front().m_DailyDealType;

    int total = 0;
    // Negative rates count as 0 here and in the loop below; the two must agree or the roll would
    // not match the total.
    for (const DailyDealTypeDropRate& rate : rates)
        total += std::max(rate.m_DropRate, 0);
    int roll = Base::Random::Range(0, total);
    // With rates 70 and 30, a roll of 75 becomes 5 after the first and -25 after the second, which
    // picks the second.
    for (const DailyDealTypeDropRate& rate : rates) {
        roll -= std::max(rate.m_DropRate, 0);
        if (roll < 0)
            return rate.m_DailyDealType;
    }
    throw Base::Error("Math error in GetRandomDailyDealType.");
}

int ShopParameters::GetMaxTier() {
    return StatisticsData::Instance()->HighestTierReached();
}

// Nothing is rolled here. With a base of 10, tier 120, a step of 50 and a multiplier of 0.2, 120 /
// 50 gives 2 whole steps, growth is 20, and the result is 10 + 4 = 14.
int ShopParameters::GetRandomAmount(int baseAmount) const {
    if (_maxTierStep < 1) {
        Base::Log::Error("The daily deals have a tier step of {}, and do not grow.", _maxTierStep);
        return baseAmount;
    }
    const int growth = Base::WrappingMultiply(baseAmount, GetMaxTier() / _maxTierStep);
    return Base::TruncateToInt(static_cast<float>(baseAmount) + _multiplier * static_cast<float>(growth));
}

std::vector<DailyDealInfo> ShopParameters::GenerateNewDailyDeals() const {
    DealPets eggs(*_dailyDealDroppablePetEggsList, std::make_shared<OnlyPetsThatCanReceiveEggsFilter>(),
                  _dailyDealPetEggsRarityDropRates);
    DealPets unlocks(*_dailyDealDroppablePetUnlockList, std::make_shared<OnlyLockedPetsPetDataListFilter>(),
                     _dailyDealPetUnlockRarityDropRates);
    std::vector<DailyDealInfo> deals;
    for (int slot = 0; slot < _dailyDealsCount; ++slot)
        deals.push_back(DrawDailyDeal(slot, eggs, unlocks));
    // Sorting waits until the slots are filled, so the order of drawing does not show. Deals with
    // equal keys may land either way round.
    std::ranges::sort(deals, {}, ShelfOrder);
    return deals;
}

DailyDealInfo ShopParameters::DrawDailyDeal(int slot, DealPets& eggs, DealPets& unlocks) const {
    std::vector<DailyDealTypeDropRate> candidates;
    // Only pools with something left take part, so the roll cannot choose an exhausted kind.
    if (eggs.CanDraw())
        candidates.push_back(GetDailyDealTypeDropRate(DailyDealTypeEnum::RandomEggs));
    if (unlocks.CanDraw())
        candidates.push_back(GetDailyDealTypeDropRate(DailyDealTypeEnum::RandomPetUnlock));
    if (candidates.empty()) {
        Base::Log::Error("Unable to generate DailyDeal {}/{}", slot, _dailyDealsCount);
        return DailyDealInfo::CreateInvalidDailyDeal();
    }

    const bool isUnlock = GetRandomDailyDealType(candidates) == DailyDealTypeEnum::RandomPetUnlock;
    const auto pet = (isUnlock ? unlocks : eggs).Draw();
    // Both branches below dereference the pet, so a null must leave here.
    if (!pet)
        return DailyDealInfo::CreateInvalidDailyDeal();
    if (isUnlock)
        return DailyDealInfo::CreatePetUnlockDailyDeal(*pet, GetPetUnlockDailyDealPrice(pet->GetRarity()));
    return CreateEggsDeal(*pet);
}

// The price covers the whole stack: 14 eggs at 3 diamonds each cost 42.
DailyDealInfo ShopParameters::CreateEggsDeal(const PetData& pet) const {
    const int quantity = GetRandomAmount(Hollowpine::GetRandomElement(_dailyDealsPools));
    const int price = Base::WrappingMultiply(quantity, GetEggsDailyDealPrice(pet.GetRarity()));
    return DailyDealInfo::CreateEggsDailyDeal(pet, quantity, price);
}

}  // namespace Game
