#pragma once

#include "Base/Geometry.h"
#include "Game/Pets/PetTypes.h"

namespace Game {

// Where a projectile that is fired from `start` is aimed. With no block alive, the closest one is the world's centre.
Base::Vec3 GetProjectileTargetPosition(ProjectileTargetSystemTypeEnum system, Base::Vec3 start);

}  // namespace Game
