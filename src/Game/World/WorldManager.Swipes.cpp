/*
 * Turns the stroke of the first touch into hits on the world's blocks. Update passes the touch to
 * the swipe sampler, which looks up blocks through FindVoxelUnder and is given
 * m_PendingVoxelTouchHits to fill. The hits wait there until LateUpdate has them resolved one by
 * one. The stroke is reset when the touch ends or the world cannot be hit.
 */
#include "Game/World/WorldManager.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/UI/Overlays.h"
#include "Game/World/CameraBehaviour.h"
#include "Game/World/Voxels/DestructibleVoxel.h"

namespace Game {

void WorldManager::Update() {
    // Ahead of the early return, so the history is cleaned on frames without a touch too.
    swipe.CleanVoxelTouchHitsHistory(Engine::Time::Elapsed());
    if (!touchManager || touchManager->TouchCount() < 1 || !TouchCanHitWorld())
        return;
    if (const Hollowpine::TouchInfo* touch = touchManager->GetTouchInfo(0))
        UpdateTouchHit(*touch);
}

bool WorldManager::TouchCanHitWorld() {
    return !Overlays::BlockSwipes();
}

void WorldManager::UpdateTouchHit(const Hollowpine::TouchInfo& touch) {
    if (touch.phase == Engine::TouchPhase::Began)
        swipe.TouchDown(touch.position);
    // CoCreateWorld sets worldIsDisplaying only when touchEnabledWhileDisplay is off; it then
    // holds touches back until the world has grown.
    if (Hollowpine::TouchManager::TouchEnded(touch) || state != WorldState::WorldDisplayed || worldIsDisplaying)
        return swipe.ResetVoxelTouchedData();

    const WorldParametersData& tuning = *DesignData().GetWorldParametersData();
    swipe.Sample(
        touch.position, Engine::Time::Elapsed(),
        {tuning.nbTouchHitsPerSecondOnSameVoxel, tuning.maxNbTouchHitsPerSecond},
        [this](Base::Vec2 pixel) { return FindVoxelUnder(pixel); }, m_PendingVoxelTouchHits);
}

std::optional<SwipeSampler::Contact> WorldManager::FindVoxelUnder(Base::Vec2 pixel) const {
    // The ray goes half the cube's diagonal beyond the camera distance: 3.46 more for a world of
    // size 4.
    const auto hit = Engine::Physics::Raycast(cameraBehaviour->GameCamera()->ScreenPointToRay(pixel),
                                              cameraBehaviour->CameraDistance() + WorldRadius3(), voxelsLayerMask);
    if (!hit)
        return {};
    const auto voxel = hit->collider->Owner().Get<DestructibleVoxel>();
    if (!voxel)
        return {};
    return SwipeSampler::Contact{voxel.Get(), hit->point};
}

// With three hits pending and the second one fatal, the third is dropped, not kept for the next
// world.
void WorldManager::ResolvePendingVoxelTouchHit() {
    // By index: the death of the world empties the list.
    for (size_t index = 0; index < m_PendingVoxelTouchHits.size() && CurrentWorldIsAlive(); ++index)
        TouchHitVoxel(m_PendingVoxelTouchHits[index]);
    m_PendingVoxelTouchHits.clear();
}

// Each hit rolls its own damage, critical strikes included.
void WorldManager::TouchHitVoxel(Base::Vec3 point) {
    HitVoxel({GameManager::Instance()->GetSwipeTouchDamage(), point, AttackHit::Origin::Touch});
}

}  // namespace Game
