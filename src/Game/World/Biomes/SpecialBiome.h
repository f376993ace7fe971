#pragma once

#include "Game/World/Biomes/Biome.h"

namespace Game {

class PetData;

// A rare biome with an effect on play, which a milestone has to unlock first.
class SpecialBiome : public Biome {
public:
    using SpecialEffect = Game::SpecialEffect;

    bool IsSpecialBiome() const override { return true; }
    bool CheckSpecialBiomeEffect(SpecialEffect effect) const override { return effect == specialEffect; }
    std::string SpecialEffectDescription() const;

    // Not saved: the claimed milestones decide it at each start.
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }

    // The chance in percent of appearing at a tier. The extras are percentages of the default, and never negative.
    int GetOverallProbability() const;
    void SetRuneExtraProbability(float value) { runeExtraProbability = std::max(value, 0.0f); }
    void SetPetsExtraProbability(int value) { petsExtraProbability = std::max(value, 0); }
    void ResetPetsExtraProbability() { petsExtraProbability = 0; }
    void IncreasePetsExtraProbability(int value);
    void IncreasePetsExtraProbability(const PetData& pet);

    void Check() const override;

    int defaultProbability = 1;
    SpecialEffect specialEffect = SpecialEffect::Gold;
    std::string specialEffectDescription;  // a text key

private:
    int petsExtraProbability = 0;
    float runeExtraProbability = 0;
    bool unlocked = false;

    DESCRIBE(SpecialBiome, Biome, defaultProbability, specialEffect, specialEffectDescription, petsExtraProbability,
             runeExtraProbability)
};

}  // namespace Game
