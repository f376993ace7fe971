#include "Game/World/Look/GemstonesRenderer.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(GemstonesRenderer)

void GemstonesRenderer::Submit(Engine::DrawList& list) {
    const auto world = WorldManager::Instance();
    if (const auto block = Owner().GetInParents<TerrainVoxel>(); block && world && world->IsWalledIn(block->WorldPos()))
        return;
    MeshRenderer::Submit(list);
}

}  // namespace Game
