#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

class PetFrameAtlasSprites;

// A small card of one pet on the rarity's frame, with the level it has and the level an offer brings it to. The
// offers that sell several pets at once line these up (the template MiniPetCard).
class UI_TLE_MiniPetCard : public Engine::Behaviour {
public:
    // A value that is no rarity keeps the frame the card has.
    void Init(Base::Ref<PetData> pet, PetRarity rarity);
    void SetPetLevels(int level, int nextLevel);

    Base::Ref<PetData> Pet() const { return petData; }

private:
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> petArt;
    Engine::Ref<PetFrameAtlasSprites> atlas;
    Engine::Ref<Engine::Label> petLevel;
    Engine::Ref<Engine::Label> petNextLevel;
    Base::Ref<PetData> petData;

    DESCRIBE(UI_TLE_MiniPetCard, Engine::Behaviour, backgroundImage, petArt, atlas, petLevel, petNextLevel)
};

}  // namespace Game
