#pragma once

#include "Game/Pets/PetGameData.h"
#include "QZR/GameData/GameDataRecord.h"

namespace Game {

// The design data of all pets.
struct PetGameDataContainer : QZR::GameData::GameDataRecord {
    std::vector<PetGameData> petsGameDatas;

    // Logs an error and gives null when there is none.
    const PetGameData* GetPetGameData(int ID) const;

    DESCRIBE(PetGameDataContainer, GameDataRecord, petsGameDatas)
};

}  // namespace Game
