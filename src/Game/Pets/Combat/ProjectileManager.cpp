/*
 * Passes projectiles between three lists of pointers: starting, active and pooled. The entities
 * themselves stay in a deque, because growing it at the end keeps the addresses of the others
 * valid. Firing takes a pooled entity or makes a new one, the update starts and moves it, and its
 * end or a cancel resets it and returns it to the pool.
 */
#include "Game/Pets/Combat/ProjectileManager.h"

namespace Game {

REGISTER(ProjectileManager)

ProjectileEntity& ProjectileManager::FireProjectile(ProjectileEntity::Params params) {
    ProjectileEntity& entity = GetProjectileInstance();
    entity.Initialize(std::move(params));
    m_StartingProjectiles.push_back(&entity);
    return entity;
}

void ProjectileManager::CancelProjectile(ProjectileEntity& entity) {
    if (entity.IsActive())
        entity.End();
    PoolProjectileInstance(entity);
}

void ProjectileManager::UpdateSystem(float deltaTime) {
    while (!m_StartingProjectiles.empty()) {
        // It joins the active list before Start, so that a cancel raised from OnStart finds it
        // there. Shots fired during this loop start in the same step.
        ProjectileEntity& entity = *m_ActiveProjectiles.emplace_back(m_StartingProjectiles.back());
        m_StartingProjectiles.pop_back();
        entity.Start();
    }
    // From the end, and never past it: a step may take projectiles out.
    for (size_t left = m_ActiveProjectiles.size(); left > 0; left = std::min(left - 1, m_ActiveProjectiles.size())) {
        ProjectileEntity& entity = *m_ActiveProjectiles[left - 1];
        entity.Update(deltaTime);
        if (!entity.IsActive())
            PoolProjectileInstance(entity);
    }
}

ProjectileEntity& ProjectileManager::GetProjectileInstance() {
    if (m_PooledProjectiles.empty())
        return entities.emplace_back();
    ProjectileEntity& entity = *m_PooledProjectiles.back();
    m_PooledProjectiles.pop_back();
    return entity;
}

void ProjectileManager::PoolProjectileInstance(ProjectileEntity& entity) {
    // An entity in neither list is already pooled. Adding it again would hand one entity to two
    // shots.
    if (std::erase(m_StartingProjectiles, &entity) + std::erase(m_ActiveProjectiles, &entity) == 0)
        return;
    entity.Reset();
    m_PooledProjectiles.push_back(&entity);
}

}  // namespace Game
