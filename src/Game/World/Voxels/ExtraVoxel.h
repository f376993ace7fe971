#pragma once

#include "Game/World/AttackHit.h"
#include "Game/World/Voxels/BaseVoxel.h"

namespace Game {

struct ExtraVoxelParameters;

// A topping: a tree, a rock or a flower that stands on a block of the top layer and dies with it. It has no renderer,
// and is drawn with the terrain.
class ExtraVoxel : public BaseVoxel {
public:
    // Dresses it as one of its biome's kinds, at a random size and turn.
    void SetDisplayParameters(const ExtraVoxelParameters& parameters);
    const Base::Ref<Engine::Mesh>& VoxelMesh() const { return voxelMesh; }
    int UVMap() const { return uvMap; }
    Base::Ref<VoxelDisplay> GetVoxelDisplay() const override { return voxelDisplay; }
    // Its kind's place in the biome's list; -1 where the world has no topping.
    int DisplayIndex() const { return displayIndex; }
    void SetDisplayIndex(int index) { displayIndex = index; }

    void Show() override;
    // Without an origin it reports the last one that it was given.
    using BaseVoxel::Death;
    void Death(AttackHit::Origin origin);

private:
    void InvokeDeathEvent() override;

    Base::Ref<Engine::Mesh> voxelMesh;
    Base::Ref<VoxelDisplay> voxelDisplay;
    int uvMap = 0;
    int displayIndex = -1;
    AttackHit::Origin deathOrigin = AttackHit::Origin::Touch;

    DESCRIBE(ExtraVoxel, BaseVoxel)
};

}  // namespace Game
