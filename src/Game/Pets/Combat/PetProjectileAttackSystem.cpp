/*
 * Turns one pet attack into a run of projectiles: the first goes out when the attack starts, the
 * next ones follow a countdown in the update, and those left over go when the attack ends. Each
 * shot is a logic object with its damage already rolled, handed to the ProjectileManager, which
 * moves it from then on. The system keeps a list of its shots under way so that a cancel can take
 * them back, and a shot's death event removes it from that list. Initialize must run before an
 * attack, since the pet, the controller and the manager are used for firing without a check.
 */
#include "Game/Pets/Combat/PetProjectileAttackSystem.h"

#include "Base/Random.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/GameplaySystemsManager.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/Combat/PetAttackProjectileLogic.h"
#include "Game/Pets/Combat/ProjectileManager.h"
#include "Game/Pets/Combat/ProjectileTargeting.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/World/PetController.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

// The percentage is on a scale of 0 to 100: 25 passes for draws below 25. The strict comparison
// makes a chance of 0 fail even on a draw of exactly 0.
bool Roll(float percent) {
    return Base::Random::Range(0.0f, 100.0f) < percent;
}

}  // namespace

void PetProjectileAttackSystem::Initialize(PetController& owner) {
    m_PetController = owner;
    pet = owner.GetPetData();
    m_ProjectileManager = GameplaySystemsManager::Instance()->GetSystem<ProjectileManager>();
}

void PetProjectileAttackSystem::OnEnableSystem() {
    // The fold adds the same handler to each event in the list, so one more event that must cancel
    // the attack needs just its name below.
    const auto cancelOn = [this](auto&... events) {
        (subscriptions.Add(events, this, &AttackSystem::CancelAttack), ...);
    };
    cancelOn(WorldData::onWorldDataDeleted, WorldData::onWorldCountChanged, WorldManager::onWorldDestroyed,
             WorldManager::onWorldDisplayed, WorldManager::onWorldHiddenForTimeTravel,
             GameManager::onTimeTravelStarted);
    subscriptions.Add(PetData::onPetRemovedFromDeck, this, &PetProjectileAttackSystem::OnPetRemovedFromDeck);
    m_NbProjectileFired = 0;
    m_RemainingTimeUntilNextProjectile = 0;
}

void PetProjectileAttackSystem::OnPetRemovedFromDeck(PetData& removed, int /*slot*/) {
    // The event is shared by all pets, so the removal of another pet must leave this attack alone.
    if (pet == &removed)
        CancelAttack();
}

int PetProjectileAttackSystem::GetTotalNbProjectilesToFire() const {
    return pet->GetPetGameData().m_NbProjectiles;
}

// The countdown is cleared before the first shot because FireProjectile adds an interval to it:
// the second shot then waits one full interval.
void PetProjectileAttackSystem::OnStartAttack() {
    m_NbProjectileFired = 0;
    m_RemainingTimeUntilNextProjectile = 0;
    FireProjectile();
}

void PetProjectileAttackSystem::OnUpdateSystem(float deltaTime) {
    if (!IsAttackStarted() || GetRemainingProjectilesToFire() <= 0)
        return;
    // The countdown may go below zero, and FireProjectile adds the interval to what is left, so a
    // late frame does not delay the later shots. With an interval of 0.25, a countdown of 0.05 and
    // a step of 0.1, it reaches -0.05, a shot goes, and the next wait is 0.20. One update fires
    // one shot at most.
    m_RemainingTimeUntilNextProjectile -= deltaTime;
    if (m_RemainingTimeUntilNextProjectile <= 0)
        FireProjectile();
}

// Fires the rest in one go, so that long frames cost the attack no shots. The loop ends because
// FireProjectile raises the fired count.
void PetProjectileAttackSystem::OnEndAttack() {
    while (GetRemainingProjectilesToFire() > 0)
        FireProjectile();
    m_RemainingTimeUntilNextProjectile = 0;
}

void PetProjectileAttackSystem::OnCancelAttack() {
    // The list is emptied first because ending a shot raises its death event, whose handler erases
    // from m_ActiveProjectiles. Looping over the member itself would break the iterators.
    const auto inFlight = std::exchange(m_ActiveProjectiles, {});
    for (auto logic = inFlight.rbegin(); logic != inFlight.rend(); ++logic) {
        if (*logic && m_ProjectileManager)
            m_ProjectileManager->CancelProjectile((*logic)->GetProjectileEntity());
    }
    // Counting all shots as fired brings the remaining number to 0, so neither the update nor
    // OnEndAttack fires more until OnStartAttack resets the count.
    m_NbProjectileFired = GetTotalNbProjectilesToFire();
    m_RemainingTimeUntilNextProjectile = 0;
}

void PetProjectileAttackSystem::FireProjectile() {
    const PetGameData& design = pet->GetPetGameData();
    const auto logic = GetProjectileLogicInstance();
    logic->SetProjectileIndex(m_NbProjectileFired);
    // The handler and the list entry are in place before the manager gets the shot, so its end
    // cannot be missed.
    logic->onPetAttackProjectileDeath.Add(this, &PetProjectileAttackSystem::OnPetAttackProjectileDeath);
    m_ActiveProjectiles.emplace_back(*logic);

    const Base::Vec3 start = GetProjectileStartPosition();
    // The target is chosen once, at firing. The shot keeps this end point even if the block there
    // is gone before it arrives.
    const Base::Vec3 end = GetProjectileTargetPosition(design.GetProjectileTargetSystemTypeEnum(), start);
    GetProjectileManager().FireProjectile({start, end, GetProjectileTravelDuration(), logic});

    ++m_NbProjectileFired;
    // The attack duration is shared out evenly: 4 projectiles over 1 second go at 0, 0.25, 0.5 and
    // 0.75. The float cast keeps the division from depending on the type of the duration.
    m_RemainingTimeUntilNextProjectile +=
        m_PetController->GetAttackDuration() / static_cast<float>(design.m_NbProjectiles);
}

Base::Vec3 PetProjectileAttackSystem::GetProjectileStartPosition() const {
    return m_PetController->GetAttackStartPoint();
}

float PetProjectileAttackSystem::GetProjectileTravelDuration() const {
    return pet->GetPetGameData().m_ProjectileTravelDuration;
}

ProjectileManager& PetProjectileAttackSystem::GetProjectileManager() const {
    return *m_ProjectileManager;
}

// Keeps the list to shots still under way, so that a later cancel does not reach for one that has
// ended.
void PetProjectileAttackSystem::OnPetAttackProjectileDeath(PetAttackProjectileLogic& logic) {
    std::erase(m_ActiveProjectiles, &logic);
}

// The ultra roll comes after a passed critical roll, so its chance is a share of the criticals:
// 20% critical and 10% ultra give 2% ultra, 18% critical and 80% normal hits.
AttackDamage PetProjectileAttackSystem::GenerateAttackDamage() const {
    DamageSeverity severity = DamageSeverity::Normal;
    if (Roll(pet->GetTotalCriticalChance())) {
        const float ultraChance = GameManager::Instance()->AllPetsUltraCritChance();
        severity = ultraChance > 0 && Roll(ultraChance) ? DamageSeverity::UltraCrit : DamageSeverity::Critical;
    }
    return {pet->GetCurrentLevelProjectileHitTotalDamage(severity, true), severity};
}

// The damage is rolled here, at firing, and the shot carries it to its arrival. Each shot of an
// attack has its own roll.
std::shared_ptr<PetAttackProjectileLogic> PetProjectileAttackSystem::GetProjectileLogicInstance() const {
    return std::make_shared<PetAttackProjectileLogic>(pet, GenerateAttackDamage());
}

// One roll serves the whole shot, so its hits are critical together or not at all.
std::shared_ptr<PetAttackProjectileLogic> MultiHitPetProjectileAttackSystem::GetProjectileLogicInstance() const {
    const int hits = pet->GetPetGameData().GetHitsPerProjectile();
    return std::make_shared<MultiHitPetProjectileLogic>(pet, GenerateAttackDamage(), hits);
}

}  // namespace Game
