/*
 * Searches the authored list for an ID and hands back a copy of the first match, so a caller's
 * changes never reach the list.
 */
#include "Game/Pets/PetsDataScriptable.h"

#include "Base/Log.h"

#include <algorithm>

namespace Game {

REGISTER(PetsDataScriptable)

PetGameData PetsDataScriptable::GetPetGameData(int ID) const {
    const auto found = std::ranges::find(values.petsGameDatas, ID, &PetGameData::ID);
    if (found != values.petsGameDatas.end())
        return *found;
    Base::Log::Error("[GameData] : Error while trying to get pet's GameData with ID = {}", ID);
    return {};
}

}  // namespace Game
