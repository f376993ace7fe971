#pragma once

#include "Game/Pets/Eggs/PetRarityDropRate.h"
#include "Game/Pets/Roster/PetDataListFilters.h"

#include <string>

namespace Game {

class IPetDatasList;

// Picks a pet at random from those of a list that pass a filter. The list must outlive it. A draw with nothing to
// pick gives none, and a draw from a single pet takes no random number.
class PetDropGenerator {
public:
    PetDropGenerator(const IPetDatasList& pets, std::shared_ptr<const IPetDataListFilter> filter);
    virtual ~PetDropGenerator() = default;

    const PetDatas& GetDropablePets() const;
    PetDatas GetPetsAvailableForDrop() const;
    virtual bool CanDropPet() const;
    Base::Ref<PetData> DropPet() const { return DropPetFromList(GetPetsAvailableForDrop()); }
    virtual Base::Ref<PetData> DropPetFromList(const PetDatas& pets) const;
    static float GeneratePetDropChance();

private:
    const IPetDatasList* m_DropablePets;
    std::shared_ptr<const IPetDataListFilter> m_DropablePetsFilter;
};

// Gives each pet the weight of its rarity, so a rarity's share grows with its number of pets.
class RarityBasedPetDropGenerator : public PetDropGenerator {
public:
    RarityBasedPetDropGenerator(const IPetDatasList& pets, std::shared_ptr<const IPetDataListFilter> filter,
                                PetRarityDropRates dropRates);

    const PetRarityDropRates& GetBasePetRarityDropRates() const { return m_PetRarityDropRates; }
    virtual PetRarityDropRates GetAdjustedPetRarityDropRates() const { return m_PetRarityDropRates; }
    bool CanDropPet() const override;
    Base::Ref<PetData> DropPetFromList(const PetDatas& pets) const override;

    std::string GetAvailableRaritiesText() const;
    virtual std::string GetInfoText() const { return GetAvailableRaritiesText(); }

private:
    PetRarityDropRates m_PetRarityDropRates;
};

}  // namespace Game
