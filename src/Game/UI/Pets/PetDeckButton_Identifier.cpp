/*
 * Registers the loadout tab, whose accessors are defined inline in the class.
 */
#include "Game/UI/Pets/PetDeckButton_Identifier.h"

#include "Engine/Scene/SceneObject.h"

namespace Game {

REGISTER(PetDeckButton_Identifier)

}  // namespace Game
