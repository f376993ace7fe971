/*
 * Turns the world's blocks and toppings into entries of the draw list. Submit reads both caches of
 * the WorldManager afresh, blocks first, and adds one instance for each entry that is to be seen.
 * A block's instance carries its whole look packed into three vectors, whose layout the shader
 * must share, while a topping's carries a matrix and one colour. Nothing is kept between calls.
 */
#include "Game/World/Look/TerrainRenderer.h"

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/World/Look/VoxelDisplay.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(TerrainRenderer)

namespace {

using Base::Vec3Int;
using Base::Vec4;

// The first bit past those of the faces, so that the shimmer can share one number with the
// outlines.
constexpr unsigned long kShimmerBit = 1U << TerrainVoxel::kFaceCount;
constexpr float kToppingFlashGain = 2.5f;

// The filled cells around a block: nine bits each for the layer below, its own and the one above. From them the shader
// drops covered faces and darkens corners.
Base::Vec3 Surroundings(const WorldManager& world, const TerrainVoxel& block) {
    Vec3Int layers(0);
    if (!block.FillsItsCell())
        return layers;
    for (int index = 0; index < 27; ++index) {
        // X runs fastest, then z, then y: index 14 gives the offset (1, 0, 0), so the right
        // neighbour is bit 5 of the middle layer.
        const Vec3Int offset(index % 3 - 1, index / 9 - 1, index / 3 % 3 - 1);
        if (const TerrainVoxel* neighbour = world.VoxelAt(block.WorldPos() + offset);
            neighbour && neighbour->FillsItsCell())
            layers[index / 9] |= 1 << (index % 9);
    }
    return layers;
}

// Numbers the tiles row by row: u 3, v 1 is tile 7.
int TileIndex(int u, int v) {
    return u + v * VoxelTileMapping::tileCount;
}

// As Terrain.glsl reads it.
Engine::Instance InstanceOf(const WorldManager& world, const TerrainVoxel& block) {
    const VoxelTileMapping& tiles = *block.TileMapping();
    const Base::Color flash = block.AdditiveColor();
    // 0 in the top layer of a world of boss size, growing downwards.
    const int depth = WorldManager::WorldBossSize() - 1 - block.WorldPos().y;
    // The last number holds the cache index and the depth, sixteen depths to an index: index 3 at
    // depth 20 gives 3 * 16 + 15 = 63. Without the cap a deep block would spill into the next
    // index.
    const Vec4 tileData(TileIndex(tiles.topTileUPosition, tiles.topTileVPosition),
                        TileIndex(tiles.sidesTileUPosition, tiles.sidesTileVPosition),
                        TileIndex(tiles.bottomTileUPosition, tiles.bottomTileVPosition),
                        block.CacheIndex() * 16 + std::min(depth, 15));
    const unsigned long flags = block.Outlines().to_ulong() | (block.HasNoise() ? kShimmerBit : 0);
    return {block.View().WorldMatrix(),
            block.TintColor(),
            {tileData, Vec4(flash.r, flash.g, flash.b, block.Cracks()), Vec4(Surroundings(world, block), flags)}};
}

}  // namespace

void TerrainRenderer::Submit(Engine::DrawList& list) {
    SubmitBlocks(list);
    SubmitToppings(list);
}

// The list joins what shares a mesh and a material.
void TerrainRenderer::SubmitBlocks(Engine::DrawList& list) const {
    const WorldManager& world = *WorldManager::Instance();
    for (const auto& block : world.CacheVoxels()) {
        if (!block->IsVisible() || world.IsWalledIn(block->WorldPos()))
            continue;
        const Engine::Instance instance = InstanceOf(world, *block);
        list.Add(this, {blockMesh.Get(), block->TerrainMaterial().Get(), {&instance, 1}});
    }
}

void TerrainRenderer::SubmitToppings(Engine::DrawList& list) const {
    const WorldManager& world = *WorldManager::Instance();
    for (const auto& topping : world.CacheExtraVoxels()) {
        if (!topping->IsVisible() || !topping->VoxelMesh())
            continue;
        // The alpha is zeroed so that the sum brightens the tint and leaves its opacity alone.
        const Base::Color flash = topping->AdditiveColor().WithAlpha(0) * kToppingFlashGain;
        const Engine::Instance instance{topping->View().WorldMatrix(), topping->TintColor() + flash};
        // A UVMap beyond the list of materials makes at() throw.
        list.Add(this, {topping->VoxelMesh().Get(), toppingMaterials.at(topping->UVMap()).Get(), {&instance, 1}});
    }
}

}  // namespace Game
