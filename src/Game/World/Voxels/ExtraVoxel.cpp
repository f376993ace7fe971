/*
 * Gives a topping its mesh, display and size, and reports its death to the world along with who
 * caused it.
 */
#include "Game/World/Voxels/ExtraVoxel.h"

#include "Base/Random.h"
#include "Engine/Rendering/Mesh.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(ExtraVoxel)

void ExtraVoxel::SetDisplayParameters(const ExtraVoxelParameters& parameters) {
    voxelDisplay = parameters.voxelDisplay;
    voxelMesh = parameters.voxelMesh;
    uvMap = parameters.UVMap;
    // Kept in the member because Show and the animations size the view by it.
    scale = Base::Random::Range(parameters.minMaxScale.MinValue(), parameters.minMaxScale.MaxValue());
    view->SetLocalScale(Base::Vec3(scale));
    if (parameters.allowRotation)
        view->SetLocalEulerAngles({0, 90 * Base::Random::Range(0, 3), 0});
}

void ExtraVoxel::Show() {
    BaseVoxel::Show();
    SetAdditiveColor(Base::kBlack);
    view->SetLocalScale(Base::Vec3(scale));
}

void ExtraVoxel::Death(AttackHit::Origin origin) {
    // Stored first, since in an inactive world Death raises the event before it returns.
    deathOrigin = origin;
    Death();
}

void ExtraVoxel::InvokeDeathEvent() {
    WorldManager::onExtraVoxelDeath.Raise(*this, deathOrigin);
}

}  // namespace Game
