/*
 * Registers the asset type, which is data only.
 */
#include "Game/Pets/Projectiles/PetProjectileList.h"

namespace Game {

REGISTER(PetProjectileList)

}  // namespace Game
