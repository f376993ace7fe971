/*
 * Looks a pet up by ID through an index that fills as IDs are asked for, with a linear search
 * behind it for those not yet kept.
 */
#include "Game/Pets/PetGameDataContainer.h"

#include "Base/Log.h"

#include <algorithm>

namespace Game {

REGISTER(PetGameDataContainer)

const PetGameData* PetGameDataContainer::GetPetGameData(int ID) const {
    // A list that has moved or changed length empties the index, so a kept place is below the
    // current size.
    if (indexedData != petsGameDatas.data() || indexedSize != petsGameDatas.size()) {
        placeOfId.clear();
        indexedData = petsGameDatas.data();
        indexedSize = petsGameDatas.size();
    }
    if (const auto kept = placeOfId.find(ID); kept != placeOfId.end() && petsGameDatas[kept->second].ID == ID)
        return &petsGameDatas[kept->second];
    const auto found = std::ranges::find(petsGameDatas, ID, &PetGameData::ID);
    if (found != petsGameDatas.end()) {
        placeOfId[ID] = found - petsGameDatas.begin();
        return &*found;
    }
    Base::Log::Error("[GameData] : Error while trying to get pet's GameData with ID {}", ID);
    return nullptr;
}

}  // namespace Game
