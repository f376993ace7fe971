#pragma once

#include "Game/Core/GameplaySystem.h"
#include "Game/Pets/Combat/ProjectileEntity.h"

#include <deque>

namespace Game {

// Owns every projectile, moves those in flight and reuses those that have ended.
class ProjectileManager : public GameplaySystem {
public:
    void Initialize() override {}
    void UpdateSystem(float deltaTime) override;

    // It starts in the next step.
    ProjectileEntity& FireProjectile(ProjectileEntity::Params params);
    // It ends where it is, without a hit. One that has not started yet raises nothing.
    void CancelProjectile(ProjectileEntity& entity);

    int ProjectilesInFlight() const { return static_cast<int>(m_ActiveProjectiles.size()); }

private:
    ProjectileEntity& GetProjectileInstance();
    void PoolProjectileInstance(ProjectileEntity& entity);

    std::deque<ProjectileEntity> entities;
    std::vector<ProjectileEntity*> m_StartingProjectiles;
    std::vector<ProjectileEntity*> m_ActiveProjectiles;
    std::vector<ProjectileEntity*> m_PooledProjectiles;

    DESCRIBE(ProjectileManager, GameplaySystem, ProjectilesInFlight)
};

}  // namespace Game
