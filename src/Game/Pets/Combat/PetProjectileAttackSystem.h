#pragma once

#include "Base/Geometry.h"
#include "Base/Subscriptions.h"
#include "Game/Core/AttackDamage.h"
#include "Game/Pets/Combat/AttackSystem.h"

namespace Game {

class PetAttackProjectileLogic;
class PetController;
class PetData;
class ProjectileManager;

// Spreads a pet's projectiles over its attack, and takes back those in flight when the world changes under them.
// Once it is disabled they fly on and still hit.
class PetProjectileAttackSystem : public AttackSystem {
public:
    void Initialize(PetController& owner);

    int GetTotalNbProjectilesToFire() const;
    int GetRemainingProjectilesToFire() const { return GetTotalNbProjectilesToFire() - m_NbProjectileFired; }
    // With its critical roll.
    AttackDamage GenerateAttackDamage() const;

protected:
    virtual std::shared_ptr<PetAttackProjectileLogic> GetProjectileLogicInstance() const;

    Base::Ref<PetData> pet;

private:
    void OnEnableSystem() override;
    void OnDisableSystem() override { subscriptions.Clear(); }
    void OnUpdateSystem(float deltaTime) override;
    void OnStartAttack() override;
    void OnEndAttack() override;
    void OnCancelAttack() override;

    void FireProjectile();
    // The main attack point of the pet's model, in the world.
    Base::Vec3 GetProjectileStartPosition() const;
    float GetProjectileTravelDuration() const;
    ProjectileManager& GetProjectileManager() const;
    void OnPetAttackProjectileDeath(PetAttackProjectileLogic& logic);
    void OnPetRemovedFromDeck(PetData& removed, int slot);

    int m_NbProjectileFired = 0;
    float m_RemainingTimeUntilNextProjectile = 0;
    Base::Ref<PetController> m_PetController;
    Base::Ref<ProjectileManager> m_ProjectileManager;
    std::vector<Base::Ref<PetAttackProjectileLogic>> m_ActiveProjectiles;
    Base::Subscriptions subscriptions;
};

class MultiHitPetProjectileAttackSystem : public PetProjectileAttackSystem {
    std::shared_ptr<PetAttackProjectileLogic> GetProjectileLogicInstance() const override;
};

}  // namespace Game
