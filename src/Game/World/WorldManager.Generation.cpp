/*
 * Works out what a world is worth and builds it from a fixed grid of blocks. UnpackVoxelsArray
 * instantiates the blocks and toppings once, and each new world wipes and refills them, so it must
 * run before anything looks up a cell. A block's place in cacheVoxels follows from its cell, and
 * VoxelAt relies on that order to find neighbours. InitWorldVoxels shares out HP, gold and
 * gemstones and fills voxelsAlive, which the damage code works on. The rest changes the blocks'
 * look as neighbours die, a boss changes or gold is applied.
 */
#include "Game/World/WorldManager.h"

#include "Base/Random.h"
#include "Engine/Assets/Template.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Hollowpine/Maths/EnhancedMath.h"

namespace Game {

using Base::Ref;
using Base::Vec3Int;

namespace {

bool IsWithin(Vec3Int cell, Vec3Int lowest, int size) {
    return glm::all(glm::greaterThanEqual(cell, lowest)) && glm::all(glm::lessThan(cell, lowest + size));
}

bool IsInCore(Vec3Int cell, int gridSize) {
    // The eight cells in the middle of the grid: for a grid of 6 the lowest is 6 / 2 - 1 = 2, so
    // cells 2 and 3 on each axis.
    return IsWithin(cell, Vec3Int(gridSize / 2 - 1), 2);
}

// The six cells that share a face with a block: where each lies, and the face that it turns to the block.
struct Neighbour {
    Vec3Int step;
    TerrainVoxel::Face face;
};
// The face is the neighbour's own: the one at -x turns its right side, +x, to the block.
constexpr std::array<Neighbour, 6> kNeighbours{{
    {{-1, 0, 0}, TerrainVoxel::Right},
    {{1, 0, 0}, TerrainVoxel::Left},
    {{0, -1, 0}, TerrainVoxel::Top},
    {{0, 1, 0}, TerrainVoxel::Bottom},
    {{0, 0, -1}, TerrainVoxel::Front},
    {{0, 0, 1}, TerrainVoxel::Back},
}};

// By density; -1 when no kind has any.
int DrawToppingKind(const std::vector<ExtraVoxelParameters>& kinds) {
    int total = 0;
    for (const ExtraVoxelParameters& kind : kinds)
        total += kind.density;
    int draw = Base::Random::Range(0, total);
    for (int index = 0; index < std::ssize(kinds); ++index) {
        // Each kind takes up as many draws as its density. Densities 3, 0 and 1 give draws 0 to 3:
        // 0 to 2 fall to the first kind, and 3 goes down to 0, 0 and then -1, which picks the
        // third. A density of 0 is never picked.
        draw -= kinds[index].density;
        if (draw < 0)
            return index;
    }
    return -1;
}

}  // namespace

// ---- What a world is worth

float WorldManager::GetWorldHPReductionPercent(bool worldIsBoss) {
    const GameManager& game = *GameManager::Instance();
    // The two percentages add up for a boss: 10 and 5 make 15.
    return game.WorldHPReductionPercent() + (worldIsBoss ? game.BossHPReductionPercent() : 0);
}

Base::BigInteger WorldManager::GetWorldGoldValue(int tier) {
    return GameManager::Instance()->GetOverallVoxelEarningsAtTier(tier);
}

int WorldManager::DrawWorldSize() {
    // Range leaves out its upper bound, hence the + 1: sizes 3 to 5 can give 3, 4 or 5.
    return Base::Random::Range(WorldMinSize(), WorldMaxSize() + 1);
}

GeneratedWorldInfo WorldManager::GenerateNewWorldInfo(int tier, int world, bool worldIsBoss, bool useMinValues) {
    // A boss world has one fixed size, so useMinValues changes nothing for it.
    if (worldIsBoss)
        return GenerateNewWorldInfo(tier, world, WorldBossSize(), true);
    return GenerateNewWorldInfo(tier, world, useMinValues ? WorldMinSize() : DrawWorldSize(), false);
}

GeneratedWorldInfo WorldManager::GenerateNewWorldInfo(int tier, int world, int worldSize, bool worldIsBoss) {
    return {DesignData().GetGameProgression()->ComputeWorldHP(tier, world, GetWorldHPReductionPercent(worldIsBoss),
                                                              worldIsBoss),
            GetWorldGoldValue(tier), worldIsBoss, worldSize};
}

// ---- The grid

void WorldManager::UnpackVoxelsArray() {
    // The grid has the size of a boss world; smaller worlds use part of the same blocks.
    gridSize = WorldBossSize();
    const auto place = [&](BaseVoxel& voxel, int index, Vec3Int cell) {
        voxel.SetCacheIndex(index);
        voxel.SetWorldPosition(cell.x, cell.y, cell.z);
        voxel.SetLocalPosition(cell);
        voxel.Hide();
    };
    const int layerSize = gridSize * gridSize;
    for (int index = 0; index < layerSize * gridSize; ++index) {
        cacheVoxels.emplace_back(voxelTemplate->Instantiate<TerrainVoxel>(worldAnchor));
        // x runs fastest, then y, then z: in a grid of 6, index 100 is x = 100 % 6 = 4, y = 16 % 6
        // = 4 and z = 100 / 36 = 2. VoxelAt does the reverse, so the two must change together.
        place(*cacheVoxels.back(), index, {index % gridSize, index / gridSize % gridSize, index / layerSize});
    }
    for (int index = 0; index < layerSize; ++index) {
        cacheExtraVoxels.emplace_back(extraVoxelTemplate->Instantiate<ExtraVoxel>(worldAnchor));
        // One layer above the highest blocks, ordered by x and then z as ExtraVoxelAt expects.
        place(*cacheExtraVoxels.back(), index, {index % gridSize, gridSize, index / gridSize});
    }
}

TerrainVoxel* WorldManager::VoxelAt(Vec3Int cell) const {
    // Needed because neighbours are asked for beyond the edges, where x = -1 would otherwise land
    // on the end of another row.
    if (!IsWithin(cell, Vec3Int(0), gridSize))
        return nullptr;
    return cacheVoxels[(cell.z * gridSize + cell.y) * gridSize + cell.x].Get();
}

bool WorldManager::IsWalledIn(Vec3Int cell) const {
    // A block at the edge of the grid has a missing neighbour, so it is never walled in.
    return std::ranges::all_of(kNeighbours, [&](const Neighbour& side) {
        const TerrainVoxel* neighbour = VoxelAt(cell + side.step);
        return neighbour && neighbour->FillsItsCell();
    });
}

ExtraVoxel& WorldManager::ExtraVoxelAt(int x, int z) const {
    return *cacheExtraVoxels.at(z * gridSize + x);
}

bool WorldManager::IsInWorld(Vec3Int cell) const {
    // Worlds hang from the top of the grid: size 4 in a grid of 6 fills y from 2 to 5, and x and z
    // from 0 to 3. The top layer is thus the same at every size, and toppings and items need no
    // change of height.
    return IsWithin(cell, {0, gridSize - currentWorldSize, 0}, currentWorldSize);
}

bool WorldManager::IsOnTopLayer(const TerrainVoxel& voxel) const {
    return voxel.WorldPos().y == gridSize - 1;
}

// ---- Filling it

void WorldManager::InitWorldVoxels(bool goldenBoosted) {
    const auto gemstones = DesignData().GetGemstonesParametersData();
    const int last = currentWorldSize - 1;
    voxelsAlive.clear();
    int filled = 0;
    for (const Ref<TerrainVoxel>& voxel : cacheVoxels) {
        // Every block is wiped before the test below, so that nothing of a larger world before
        // this one stays visible or alive.
        voxel->SetHP(0);
        voxel->SetMaxHP(0);
        voxel->Hide();
        const Vec3Int cell = voxel->WorldPos();
        if (!IsInWorld(cell) || (isBoss && IsInCore(cell, gridSize)))
            continue;

        // Only blocks inside the world are counted, so the shares are handed out without gaps for
        // the cells passed over.
        voxel->SetHP(_worldInfo.HPOfBlock(filled));
        voxel->SetMaxHP(voxel->HP());
        voxel->SetGold(_worldInfo.GoldOfBlock(filled));
        ++filled;
        voxel->InitVoxel(currentTerrainMaterial, BiomeMappingOf(*voxel), isBoss);
        // Only the faces on the world's outer sides start outlined; SetNearbyOutlines adds those
        // around holes.
        voxel->SetOutlineFacesDisplay(IsOnTopLayer(*voxel), cell.y == gridSize - currentWorldSize, cell.x == last,
                                      cell.x == 0, cell.z == last, cell.z == 0);
        voxel->SetGoldenBoostedBlock(goldenBoosted);
        voxel->SetGoldenBoostedDisplay(false);
        voxel->SetGemstonesParameters(gemstones->GetRandomGemstoneParameterIndexAtCurrentTier());
        // Zombie blocks are left out, so the world can end while they still stand;
        // DestroyAllVoxels breaks them then.
        if (!voxel->IsZombieVoxel())
            voxelsAlive.push_back(voxel);
    }
}

void WorldManager::InitExtraVoxels() {
    for (const Ref<ExtraVoxel>& topping : cacheExtraVoxels) {
        topping->Hide();
        topping->SetDisplayIndex(-1);
    }

    const Hollowpine::MinMaxRangeInt& range = currentBiome->extraVoxelsProbability;
    const int percent = Base::Random::Range(range.MinValue(), range.MaxValue());
    // Rounds up: 10 percent of 5 by 5 is (250 + 99) / 100 = 3 spots, while 0 percent gives 99 /
    // 100 = 0.
    const int count = (percent * currentWorldSize * currentWorldSize + 99) / 100;
    for (const auto& spot :
         Hollowpine::EnhancedMath::RandomVector2IntArray(currentWorldSize, currentWorldSize, count)) {
        const int kind = DrawToppingKind(currentBiome->extraVoxelsParameters);
        // The count is the number of spots tried, so a biome whose kinds have no density gets no
        // toppings.
        if (kind < 0)
            continue;
        ExtraVoxel& topping = ExtraVoxelAt(spot.x, spot.y);
        topping.SetDisplayParameters(currentBiome->extraVoxelsParameters[kind]);
        topping.InitVoxel();
        topping.SetDisplayIndex(kind);
    }
}

void WorldManager::SanityCheck() {
    for (const Ref<TerrainVoxel>& voxel : cacheVoxels) {
        if (IsInWorld(voxel->WorldPos()) && voxel->SanityCheck())
            voxelsAlive.push_back(voxel);
    }
}

// ---- Its look

Ref<VoxelTileMapping> WorldManager::BiomeMappingOf(const TerrainVoxel& voxel) const {
    return IsOnTopLayer(voxel) ? currentBiome->topVoxelsMapping : currentBiome->mainVoxelsMapping;
}

void WorldManager::SetNearbyOutlines(const TerrainVoxel& voxel, bool visibility) {
    for (const auto& [step, face] : kNeighbours) {
        // Dead neighbours are set too, so that one that regrows already has the right edges.
        if (TerrainVoxel* neighbour = VoxelAt(voxel.WorldPos() + step))
            neighbour->SetOutlineDisplay(face, visibility);
    }
}

void WorldManager::RefreshBossMaterial(bool enchanted) {
    for (const Ref<TerrainVoxel>& voxel : cacheVoxels)
        voxel->SetNoise(enchanted);
}

void WorldManager::SetVoxelGoldenBoosted(TerrainVoxel& voxel, bool goldenBoosted, bool bump) {
    voxel.SetGoldenBoostedBlock(goldenBoosted);
    voxel.SetTerrainMaterial(goldenBoosted ? goldenBoostedMaterial : currentTerrainMaterial);
    // Ungilding restores the mapping by layer, since the top blocks have one of their own.
    voxel.SetVoxelTileMapping(goldenBoosted ? goldenBoostedVoxelTileMapping : BiomeMappingOf(voxel));
    voxel.SetGoldenBoostedDisplay(goldenBoosted);
    if (goldenBoosted && bump)
        voxel.Bump();
}

void WorldManager::SetAllVoxelsGoldenBoosted() {
    // The list is walked in place, so nothing that gilding or bumping a block sets off may add to
    // voxelsAlive or remove from it.
    for (const Ref<TerrainVoxel>& voxel : voxelsAlive)
        SetVoxelGoldenBoosted(*voxel, true, true);
    onGoldenTouchWorldFeedback.Raise(currentWorldSize);
}

// When the power-up ends, the blocks stay gilded until their world does.
void WorldManager::OnINeedARaiseToggle(bool goldenBoosted) {
    if (goldenBoosted)
        SetAllVoxelsGoldenBoosted();
}

}  // namespace Game
