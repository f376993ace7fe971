#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Pets/Eggs/PetDropGenerator.h"

#include <optional>

namespace Game {

class PetDataListScriptable;

// May pick one of a list's locked pets; unlocking it is left to the caller. The weight of a rarity that has no locked
// pet left goes to the closest that has.
class PetUnlockGenerator : public RarityBasedPetDropGenerator {
public:
    PetUnlockGenerator(float unlockChance, const IPetDatasList& pets, PetRarityDropRates dropRates);

    // From 0 to 1.
    float GetBasePetUnlockChance() const { return m_PetUnlockChance; }
    float GetAdjustedPetUnlockChance() const { return CanDropPet() ? m_PetUnlockChance : 0; }
    bool GenerateShouldUnlockPet() const;
    Base::Ref<PetData> GeneratePetUnlock() const { return GenerateShouldUnlockPet() ? DropPet() : nullptr; }
    Base::Ref<PetData> GetRandomPetToUnlock() const { return DropPet(); }

    PetRarityDropRates GetAdjustedPetRarityDropRates() const override;
    std::string GetInfoText() const override;

private:
    float m_PetUnlockChance;
};

// The settings of an unlock generator as a data asset. It builds the generator on first use.
class PetUnlockGeneratorScriptable : public Engine::Asset {
public:
    bool CanGeneratePetUnlock() const { return GetCachedPetUnlockGenerator().CanDropPet(); }
    Base::Ref<PetData> GeneratePetUnlock() const { return GetCachedPetUnlockGenerator().GeneratePetUnlock(); }
    Base::Ref<PetData> GetRandomPetToUnlock() const { return GetCachedPetUnlockGenerator().GetRandomPetToUnlock(); }
    float GetAdjustedPetUnlockChance() const { return GetCachedPetUnlockGenerator().GetAdjustedPetUnlockChance(); }
    std::string GetAvailableRaritiesText() const { return GetCachedPetUnlockGenerator().GetAvailableRaritiesText(); }
    std::string GetInfoText() const { return GetCachedPetUnlockGenerator().GetInfoText(); }

    const PetUnlockGenerator& GetCachedPetUnlockGenerator() const;
    bool GeneratorIsInitialized() const { return m_CachedPetUnlockGenerator.has_value(); }
    void InitializeGenerator() const;

private:
    float m_PetUnlockChance = 1;
    Base::Ref<PetDataListScriptable> m_DropablePets;
    PetRarityDropRates m_PetRaritiesDropRates;
    mutable std::optional<PetUnlockGenerator> m_CachedPetUnlockGenerator;

    DESCRIBE(PetUnlockGeneratorScriptable, Engine::Asset, m_PetUnlockChance, m_DropablePets, m_PetRaritiesDropRates)
};

// The eggs that stand in for the unlock of a pet that the player already has.
struct UnlockPetEggFallbackConfig {
    PetRarity Rarity = PetRarity::Common;
    int EggCount = 0;

    DESCRIBE_RECORD(UnlockPetEggFallbackConfig, Rarity, EggCount)
};

}  // namespace Game
