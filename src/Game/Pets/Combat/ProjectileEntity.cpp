/*
 * Takes a projectile logic through a timed journey: Initialize, Start, Update until the time is
 * up, End, then Reset before reuse. The active flag guards the order, and a call at the wrong
 * moment is logged and ignored. The position is worked out from the elapsed time, so it gathers no
 * error from step to step.
 */
#include "Game/Pets/Combat/ProjectileEntity.h"

#include "Base/Log.h"
#include "Base/Maths.h"

namespace Game {

void ProjectileEntity::Initialize(Params journey) {
    params = std::move(journey);
    m_Active = false;
    // The logic needs this link before OnStart, since it reaches the entity through it.
    params.m_ProjectileLogic->SetProjectileEntity(*this);
}

void ProjectileEntity::Start() {
    if (m_Active)
        return Base::Log::Error("Tried to Start an already Active ProjectileEntity.");
    m_CurrentTravelTime = 0;
    m_Active = true;
    // Copied here and below: a listener may cancel the projectile, which lets go of the logic that is running.
    const auto logic = params.m_ProjectileLogic;
    logic->OnStart();
}

void ProjectileEntity::Update(float deltaTime) {
    if (!m_Active)
        return Base::Log::Error("Tried to Update a disabled ProjectileEntity.");
    m_CurrentTravelTime += deltaTime;
    const auto logic = params.m_ProjectileLogic;
    logic->OnUpdate(deltaTime);
    // The flag is checked again because OnUpdate may have cancelled the projectile. A duration of
    // 0 ends in the first update.
    if (m_Active && TravelTimeIsOver())
        End();
}

void ProjectileEntity::End() {
    if (!m_Active)
        return Base::Log::Error("Tried to End a disabled ProjectileEntity.");
    const auto logic = params.m_ProjectileLogic;
    logic->OnEnd();
    m_Active = false;
}

void ProjectileEntity::Reset() {
    params.m_ProjectileLogic.reset();
    m_Active = false;
}

float ProjectileEntity::GetTravelCompletionRatio() const {
    // A duration of 0 or less counts as complete, which also avoids the division. After 0.5 of 2
    // seconds the ratio is 0.25.
    return params.m_TravelDuration <= 0 ? 1 : Base::Clamp01(m_CurrentTravelTime / params.m_TravelDuration);
}

Base::Vec3 ProjectileEntity::GetInterpolatedPosition() const {
    return Base::Lerp(params.m_StartPosition, params.m_EndPosition, GetTravelCompletionRatio());
}

}  // namespace Game
