/*
 * Turns a special biome's default chance and its rune and pet bonuses into one percentage. The
 * bonuses live in the object between calls, and GetOverallProbability combines them anew each time
 * it is asked.
 */
#include "Game/World/Biomes/SpecialBiome.h"

#include "Base/Maths.h"
#include "Game/Pets/PetData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(SpecialBiome)

std::string SpecialBiome::SpecialEffectDescription() const {
    return QZR::Localization::Localize(specialEffectDescription);
}

int SpecialBiome::GetOverallProbability() const {
    // A default of 3 with a rune bonus of 10 and a pet bonus of 25 gives 135 percent of 3, or
    // 4.05, and so 5. Rounding up lets a small bonus count: a default of 1 with a bonus of 1
    // becomes 2.
    const float percent = runeExtraProbability + 100 + static_cast<float>(petsExtraProbability);
    return Base::CeilToInt(percent * static_cast<float>(defaultProbability) / 100);
}

void SpecialBiome::IncreasePetsExtraProbability(int value) {
    // Goes through the setter for its floor of 0, so a negative value can take a bonus back but
    // not cut into the default chance.
    SetPetsExtraProbability(Base::WrappingAdd(petsExtraProbability, value));
}

void SpecialBiome::IncreasePetsExtraProbability(const PetData& pet) {
    IncreasePetsExtraProbability(pet.GetSpecialBiomeExtraProbability(this));
}

void SpecialBiome::Check() const {
    Biome::Check();
    QZR::Localization::RequireKnownKey(specialEffectDescription);
}

}  // namespace Game
