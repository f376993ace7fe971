#pragma once

#include "Game/Pets/PetGameDataContainer.h"
#include "QZR/GameData/ScriptableGameData.h"

namespace Game {

// The pets' design data in the form that authoring tools edit.
class PetsDataScriptable : public QZR::GameData::ScriptableGameDataOf<PetGameDataContainer> {
public:
    // Logs an error and gives a blank record when there is none.
    PetGameData GetPetGameData(int ID) const;
};

}  // namespace Game
