/*
 * Answers for the whole roster by asking PetsList anew on each call.
 */
#include "Game/Pets/Roster/PetDatasLists.h"

#include "Game/Pets/Roster/PetsList.h"

namespace Game {

REGISTER(PetDataListScriptable)

const PetDatas& AllPetDatasList::GetPetDatas() const {
    return PetsList::Instance()->GetAllPetDatas();
}

}  // namespace Game
