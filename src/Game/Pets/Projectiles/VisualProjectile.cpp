/*
 * Runs the flights of a pooled shot. Either InitProjectile first ends what the object was still
 * doing, then Begin stores the new shot, places the object and lets OnInit adjust it;
 * FireProjectile must follow to show the view and start Move as a coroutine. Flights end in Death,
 * reached on arrival, on the loss of the logic or when the world data is deleted. LateUpdate turns
 * the object the way it has just moved.
 */
#include "Game/Pets/Projectiles/VisualProjectile.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Pets/World/PetManager.h"
#include "Game/Pets/World/PetView.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

template const Base::Type& Base::TypeOf<Game::VisualProjectile>();

namespace Game {

REGISTER(VisualProjectile)

void VisualProjectile::OnEnable() {
    WorldData::onWorldDataDeleted.Add(this, &VisualProjectile::Death);
}

void VisualProjectile::OnDisable() {
    WorldData::onWorldDataDeleted.Remove(this, &VisualProjectile::Death);
}

void VisualProjectile::InitProjectile(PetAttackProjectileLogic& logic) {
    const ProjectileEntity& entity = logic.GetProjectileEntity();
    const auto controller = PetManager::Instance()->GetPetControllerWithPetData(*logic.GetPetData());
    // Death drops the logic it finds, so it has to run before the new one is stored.
    Death();
    m_PetAttackProjectileLogic = logic;
    Begin({.pet = logic.GetPetData(),
           .shooter = controller ? &controller->GetPetView() : nullptr,
           .start = entity.GetStartPosition(),
           .end = entity.GetEndPosition(),
           .travelDuration = entity.GetTravelDuration(),
           .index = logic.GetProjectileIndex()});
}

void VisualProjectile::InitProjectile(PetView& shooter, Base::Vec3 start, Base::Vec3 end, float travelDuration,
                                      int currentProj, float scale) {
    Death();
    Begin({shooter.GetPetData(), shooter, start, end, travelDuration, currentProj, scale, true});
}

void VisualProjectile::Begin(Shot next) {
    shot = std::move(next);
    Owner().SetPosition(shot.start);
    Owner().LookAt(shot.end);
    OnInit();
    // Taken after OnInit, which may move the object, as a Kirin shot does; otherwise LateUpdate
    // would take that jump for a direction of travel.
    m_PreviousPosition = Owner().Position();
}

void VisualProjectile::FireProjectile() {
    view->SetActive(true);
    Hollowpine::StopAndStartCoroutine(this, flight, Move());
}

void VisualProjectile::Death() {
    Hollowpine::DestroyCoroutine(this, flight);
    view->SetActive(false);
    // The logic is let go here, so a repeated Death finds none and has no listeners left to
    // remove.
    if (const auto logic = std::exchange(m_PetAttackProjectileLogic, nullptr))
        logic->onPetAttackProjectileDeath.RemoveAll(this);
    OnDeath();
}

void VisualProjectile::ReachedTarget() {
    // Raised before Death, so listeners run while the view is still on.
    if (shot.isShowOff && shot.shooter)
        OnReachedTarget(*shot.shooter, shot.end);
    Death();
}

void VisualProjectile::OnReachedTarget(PetView& shooter, Base::Vec3 end) {
    onProjHasReachTarget.Raise(shooter, end);
}

Engine::Routine VisualProjectile::Move() {
    return shot.isShowOff ? FlyAlone() : FollowLogic();
}

Engine::Routine VisualProjectile::FollowLogic() {
    while (m_PetAttackProjectileLogic) {
        // Progress comes from the logic and not from a clock of its own, which keeps the picture
        // in step with the logical projectile.
        MoveAlong(m_PetAttackProjectileLogic->GetProjectileEntity().GetTravelCompletionRatio());
        co_await NextFrame();
    }
    Death();
}

Engine::Routine VisualProjectile::FlyAlone() {
    // A drake's shot goes right through its target, and far beyond.
    const bool overshoots = shot.pet->GetPetGameData().category == PetCategory::Drake;
    for (float t = 0; t < shot.travelDuration;) {
        t += Engine::Time::Delta();
        // A drake's ratio runs to 3 and beyond without a clamp: with a travel of 0.6 seconds it
        // passes the target at 0.2. The others are clamped, so a long last frame still ends on the
        // target.
        MoveAlong(overshoots ? t / shot.travelDuration * 3 : Base::Clamp01(t / shot.travelDuration));
        co_await NextFrame();
    }
    ReachedTarget();
}

void VisualProjectile::MoveAlong(float ratio) {
    Owner().SetPosition(Base::LerpUnclamped(shot.start, shot.end, ratio) + Base::kUp * (Lift(ratio) * Unit()));
}

float VisualProjectile::Unit() const {
    return shot.isShowOff && Owner().Parent() ? Owner().Parent()->WorldScale().x : 1;
}

void VisualProjectile::LateUpdate() {
    if (!autoOrient || !view->IsActive())
        return;
    const Base::Vec3 position = Owner().Position();
    // A frame without movement gives no direction, so the last rotation stays.
    if (const Base::Vec3 way = Base::Normalized(position - m_PreviousPosition); way != Base::Vec3(0))
        Owner().SetRotation(Base::LookRotation(way));
    m_PreviousPosition = position;
}

void VisualProjectile::SetProjectileColor(Base::Color color) {
    for (const auto& particles : colorableProjectilePS)
        particles->startColor = color;
    for (const auto& trail : colorableProjectileTrails) {
        auto keys = trail->colors.Keys();
        // Only the first key takes the pet's colour, and it keeps its own alpha; the rest of the
        // gradient stays as authored. The keys are a copy, hence the new gradient below.
        if (!keys.empty())
            keys.front().color = color.WithAlpha(keys.front().color.a);
        trail->colors = Base::Gradient(std::move(keys));
    }
}

}  // namespace Game
