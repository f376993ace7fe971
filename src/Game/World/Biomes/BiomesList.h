#pragma once

#include "Game/World/Biomes/NormalBiome.h"
#include "Game/World/Biomes/SpecialBiome.h"
#include "Game/World/Biomes/StepBiome.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// All biomes, and the choice among them for each new tier. Their IDs run from 0 without gaps.
class BiomesList : public Hollowpine::SingletonScriptableObject<BiomesList> {
public:
    // A step biome that is due, else a special one by luck, else a normal one that opens at this tier, else a draw
    // among the normal ones but the previous. Empty when that leaves nothing.
    Base::Ref<Biome> GetNewBiomeAtTier(int tierCount, Base::Ref<Biome> previousBiome) const;
    Base::Ref<Biome> GetNewBiomeAtCurrentTier(Base::Ref<Biome> previousBiome) const;

    // Empty for what is not in the list.
    Base::Ref<Biome> GetBiomeByID(int biomeID) const;
    Base::Ref<SpecialBiome> GetSpecialBiomeByID(int biomeID) const;
    Base::Ref<Engine::Sprite> GetSpecialBiomeIcon(SpecialEffect effect) const;

    int GetBiomesCount() const;
    // Normal, then step, then special: not in the order of their IDs.
    std::vector<Base::Ref<Biome>> GetAllBiomes() const;
    // Its place among the special biomes, or -1.
    int SpecialBiomeIndex(Base::Ref<Biome> biome) const;
    bool IsSpecialBiome(Base::Ref<Biome> biome) const { return SpecialBiomeIndex(biome) >= 0; }
    bool IsSpecialBiome(int biomeID) const { return static_cast<bool>(GetSpecialBiomeByID(biomeID)); }

    void InitSpecialBiomesUnlockedStatus();
    void UnlockSpecialBiome(int biomeID);
    void LockAllSpecialBiomes();
    void RefreshSpecialBiomesPetExtraProbability();

    void Check() const override;

    // In each list the order decides ties.
    std::vector<Base::Ref<NormalBiome>> normalBiomes;
    std::vector<Base::Ref<StepBiome>> stepBiomes;
    std::vector<Base::Ref<SpecialBiome>> specialBiomes;

private:
    Base::Ref<Biome> DrawSpecialBiome() const;
    Base::Ref<Biome> DrawNormalBiome(int tierCount, Base::Ref<Biome> previousBiome) const;

    DESCRIBE(BiomesList, Engine::Asset, normalBiomes, stepBiomes, specialBiomes)
};

}  // namespace Game
