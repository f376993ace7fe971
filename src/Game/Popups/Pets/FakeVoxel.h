#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The dummy block that a pet shoots at in its details.
struct FakeVoxel {
    Engine::Ref<Engine::SceneObject> fakeVoxel;
    Engine::Ref<Engine::ParticleSystem> voxelHit;
    Engine::Ref<Engine::ParticleSystem> voxelDeath;

    void OnVoxelAppears() const;
    void OnVoxelDisappears() const;
    void HideVoxel() const;
    void PlayVoxelHit() const;
    void PlayVoxelDeath() const;

    DESCRIBE_RECORD(FakeVoxel, fakeVoxel, voxelHit, voxelDeath)
};

}  // namespace Game
