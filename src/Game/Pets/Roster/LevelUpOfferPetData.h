#pragma once

#include "Game/Pets/PetGameData.h"

namespace Game {

// One pet of an offer that levels several up at once.
struct LevelUpOfferPetData {
    Base::Ref<Game::PetData> PetData;
    Game::PetGameData PetGameData;
    int levelToReach = 0;
    int eggsNeeded = 0;
};

}  // namespace Game
