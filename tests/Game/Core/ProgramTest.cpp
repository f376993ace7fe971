/*
 * Unlocks a listed pet, sets its level, then adds it to the deck and returns that pet.
 */
#include "Game/Core/ProgramTest.h"

#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

PetData& ProgramTest::EquipPet(int id, int level) {
    PetData& pet = *PetsList::Instance()->GetPetDataByID(id);
    pet.SetUnlocked(true);
    pet.SetLevel(level);
    pet.AddToDeck();
    return pet;
}

}  // namespace Game
