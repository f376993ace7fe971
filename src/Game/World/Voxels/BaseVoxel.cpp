/*
 * Drives the visibility, animations and death of a grid cell. Animations share one handle, and
 * starting or stopping one also clears the dying flag. Death plays its animation and then reaches
 * FinishDeath, which hides the block and raises the event of the derived class.
 */
#include "Game/World/Voxels/BaseVoxel.h"

#include "Engine/Time.h"
#include "Game/World/Voxels/VoxelParameters.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

Base::Vec3 BaseVoxel::FaceNormalToward(Base::Vec3 point) const {
    constexpr float kAtCentre = 1e-4f;
    Base::Vec3 away = point - Center();
    // At the centre no direction stands out, so the centre's own offset from the world origin is
    // used.
    if (glm::length(away) < kAtCentre)
        away = Center();
    // Up first, then across, when a point on an edge is as near to two faces.
    int axis = 1;
    // Only a strictly larger component wins. An offset of (0.5, 0.5, 0.1) stays with up, and (0.2,
    // -0.5, 0.4) gives (0, -1, 0).
    for (const int other : {0, 2}) {
        if (std::abs(away[other]) > std::abs(away[axis]))
            axis = other;
    }
    Base::Vec3 normal(0);
    normal[axis] = away[axis] < 0 ? -1.0f : 1.0f;
    return normal;
}

void BaseVoxel::Show() {
    view->SetActive(true);
    isVisible = true;
}

void BaseVoxel::Hide() {
    StopAnimation();
    view->SetActive(false);
    isVisible = false;
}

void BaseVoxel::Death() {
    if (!isVisible || isDying)
        return;
    StopAnimation();
    // Set after StopAnimation, which clears it.
    isDying = true;
    OnDeathStarted();
    if (Owner().IsActiveInHierarchy())
        RestartRoutine(animation, DeathAnim());
    else
        FinishDeath();
}

Engine::Routine BaseVoxel::DeathAnim() {
    const VoxelParameters& shapes = *VoxelParameters::Instance();
    co_await Animate(&shapes.deathSizeCurve, &shapes.deathColorCurve, shapes.deathColor);
    FinishDeath();
}

void BaseVoxel::FinishDeath() {
    // Hide clears the flag through StopAnimation, so a second call returns here and the event is
    // raised once for each death.
    if (!isDying)
        return;
    Hide();
    InvokeDeathEvent();
}

void BaseVoxel::Respawn() {
    Play(RespawnAnim());
}

Engine::Routine BaseVoxel::RespawnAnim() {
    const VoxelParameters& shapes = *VoxelParameters::Instance();
    co_await Animate(&shapes.respawnSizeCurve, &shapes.respawnColorCurve, shapes.respawnColor);
}

void BaseVoxel::Play(Engine::Routine routine) {
    StopAnimation();
    Hollowpine::StopAndStartCoroutine(this, animation, std::move(routine));
}

void BaseVoxel::StopAnimation() {
    Hollowpine::DestroyCoroutine(this, animation);
    isDying = false;
}

Engine::Routine BaseVoxel::Animate(const Base::Curve* size, const Base::Curve* flash, Base::Color flashColor) {
    // The size curve sets the length; a longer flash curve is cut off.
    for (float time = 0; time < size->Duration();) {
        time += Engine::Time::Delta();
        view->SetLocalScale(Base::Vec3(size->Evaluate(time) * scale));
        SetAdditiveColor(flashColor * flash->Evaluate(time));
        co_await NextFrame();
    }
}

}  // namespace Game
