/*
 * Drives the block's tweens and particles: it grows in while turning, and shrinks away. Both
 * settle the earlier tweens first, so that they do not pull at the same block.
 */
#include "Game/Popups/Pets/FakeVoxel.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

namespace Tweens = Engine::Tweens;

namespace {

constexpr float kScale = 90;
constexpr float kScaleSeconds = 0.25f;
constexpr Base::Vec3 kTurn{0, -80, 0};
constexpr float kTurnSeconds = 10;

// Completing first lets the next tween start from the end value of the last; killing then drops
// the endless turn.
void Settle(const Engine::SceneObject& block) {
    Tweens::Complete(block);
    Tweens::Kill(block);
}

}  // namespace

void FakeVoxel::OnVoxelAppears() const {
    fakeVoxel->SetActive(true);
    Settle(*fakeVoxel);
    Tweens::Scale(*fakeVoxel, kScale, kScaleSeconds).SetEase(Engine::Ease::OutBack);
    // Each loop goes on from where the last ended: -80 about y in 10 seconds, without jumping
    // back.
    Tweens::RotateBy(*fakeVoxel, kTurn, kTurnSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::kForever, Engine::Tween::Loop::Incremental);
}

void FakeVoxel::OnVoxelDisappears() const {
    Settle(*fakeVoxel);
    // The block ends at scale 0 but stays active; HideVoxel is what deactivates it.
    Tweens::Scale(*fakeVoxel, 0.0f, kScaleSeconds).SetEase(Engine::Ease::InBack);
}

void FakeVoxel::HideVoxel() const {
    fakeVoxel->SetActive(false);
}

void FakeVoxel::PlayVoxelHit() const {
    voxelHit->Play();
}

void FakeVoxel::PlayVoxelDeath() const {
    voxelDeath->Play();
}

}  // namespace Game
