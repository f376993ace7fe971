#pragma once

#include "Game/Pets/PetGameData.h"
#include "QZR/GameData/GameDataRecord.h"

#include <unordered_map>

namespace Game {

// The design data of all pets.
struct PetGameDataContainer : QZR::GameData::GameDataRecord {
    std::vector<PetGameData> petsGameDatas;

    // Logs an error and gives null when there is none.
    const PetGameData* GetPetGameData(int ID) const;

private:
    // Where each ID was found, kept for as long as the list stays where it is: the pets ask for theirs many times a
    // frame. A kept place is trusted only while the pet there still has that ID.
    mutable std::unordered_map<int, size_t> placeOfId;
    mutable const PetGameData* indexedData = nullptr;
    mutable size_t indexedSize = 0;

    DESCRIBE(PetGameDataContainer, GameDataRecord, petsGameDatas)
};

}  // namespace Game
