#include "Game/Pets/PetGameDataContainer.h"

#include "Base/Log.h"

#include <algorithm>

namespace Game {

REGISTER(PetGameDataContainer)

const PetGameData* PetGameDataContainer::GetPetGameData(int ID) const {
    const auto found = std::ranges::find(petsGameDatas, ID, &PetGameData::ID);
    if (found != petsGameDatas.end())
        return &*found;
    Base::Log::Error("[GameData] : Error while trying to get pet's GameData with ID {}", ID);
    return nullptr;
}

}  // namespace Game
