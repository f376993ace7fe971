#pragma once

#include "Game/Pets/PetTypes.h"

#include <memory>

namespace Game {

// Keeps some of a list of pets, in their order.
class IPetDataListFilter {
public:
    virtual ~IPetDataListFilter() = default;
    virtual PetDatas FilterPetDataList(PetDatas pets) const = 0;
};

class UnfilteredPetDataListFilter : public IPetDataListFilter {
public:
    PetDatas FilterPetDataList(PetDatas pets) const override { return pets; }
};

class BlackListPetDataListFilter : public IPetDataListFilter {
public:
    PetDatas FilterPetDataList(PetDatas pets) const override;

    PetDatas m_BlackList;
};

class OnlyLockedPetsPetDataListFilter : public IPetDataListFilter {
public:
    PetDatas FilterPetDataList(PetDatas pets) const override;
};

class OnlyUnlockedPetsPetDataListFilter : public IPetDataListFilter {
public:
    PetDatas FilterPetDataList(PetDatas pets) const override;
};

// A pet can receive eggs once it is unlocked.
class OnlyPetsThatCanReceiveEggsFilter : public OnlyUnlockedPetsPetDataListFilter {};

// Applies its filters in the order in which they were added. They are shared, so a black list may go on growing.
class CompositePetDataListFilter : public IPetDataListFilter {
public:
    void AddFilter(std::shared_ptr<const IPetDataListFilter> filter) { m_Filters.push_back(std::move(filter)); }
    PetDatas FilterPetDataList(PetDatas pets) const override;

private:
    std::vector<std::shared_ptr<const IPetDataListFilter>> m_Filters;
};

}  // namespace Game
