/*
 * Fills a small pet card with the pet's art, a frame for its rarity and two level numbers.
 */
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"

#include <string>

namespace Game {

REGISTER(UI_TLE_MiniPetCard)

void UI_TLE_MiniPetCard::Init(Base::Ref<PetData> pet, PetRarity rarity) {
    petData = std::move(pet);
    // Reads the member because pet has just been moved from. The pet must not be null.
    petArt->SetSprite(atlas->GetPetArt(petData->ID()));
    if (const auto frame = atlas->GetFrameSprite(rarity))
        backgroundImage->SetSprite(frame);
}

void UI_TLE_MiniPetCard::SetPetLevels(int level, int nextLevel) {
    petLevel->SetText(std::to_string(level));
    petNextLevel->SetText(std::to_string(nextLevel));
}

}  // namespace Game
