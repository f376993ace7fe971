/*
 * Picks the end point of a shot from its start and the targeting system, with the origin as the
 * world's centre.
 */
#include "Game/Pets/Combat/ProjectileTargeting.h"

#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {

Base::Vec3 GetProjectileTargetPosition(ProjectileTargetSystemTypeEnum system, Base::Vec3 start) {
    using enum ProjectileTargetSystemTypeEnum;
    // Mirrors the start through the origin: (3, 0, -4) gives (-3, 0, 4), so the shot passes the
    // centre halfway.
    if (system == ThroughWorldProjectileTargetSystem)
        return -start;
    if (system == ClosestAliveVoxelProjectileTargetSystem) {
        if (const auto block = WorldManager::Instance()->GetClosestAliveVoxelFromPosition(start))
            return block->Center();
    }
    return Base::Vec3(0);
}

}  // namespace Game
