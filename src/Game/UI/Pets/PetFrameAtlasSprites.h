#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

// The pictures that pet frames share.
class PetFrameAtlasSprites : public Engine::Asset {
public:
    // None for a value that is no rarity.
    Base::Ref<Engine::Sprite> GetFrameSprite(PetRarity rarity) const;
    // These clamp the ID.
    Base::Ref<Engine::Sprite> GetPetArt(int petID) const;
    Base::Ref<Engine::Sprite> GetEggIcon(int petID) const;

private:
    Base::Ref<Engine::Sprite> frameCommon;
    Base::Ref<Engine::Sprite> frameRare;
    Base::Ref<Engine::Sprite> frameEpic;
    Base::Ref<Engine::Sprite> frameLegendary;
    std::vector<Base::Ref<Engine::Sprite>> petArts;
    std::vector<Base::Ref<Engine::Sprite>> eggIcons;

    DESCRIBE(PetFrameAtlasSprites, Engine::Asset, frameCommon, frameRare, frameEpic, frameLegendary, petArts, eggIcons)
};

}  // namespace Game
