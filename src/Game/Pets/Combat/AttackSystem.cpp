/*
 * Guards a pet's attack hooks with an enabled and a started flag. Updates reach the subclass only
 * while enabled, and enabling or disabling twice has no further effect.
 */
#include "Game/Pets/Combat/AttackSystem.h"

namespace Game {

void AttackSystem::EnableSystem() {
    if (std::exchange(m_Enabled, true))
        return;
    m_AttackStarted = false;
    OnEnableSystem();
}

void AttackSystem::DisableSystem() {
    if (!m_Enabled)
        return;
    OnDisableSystem();
    m_Enabled = false;
    m_AttackStarted = false;
}

void AttackSystem::UpdateSystem(float deltaTime) {
    if (m_Enabled)
        OnUpdateSystem(deltaTime);
}

void AttackSystem::StartAttack() {
    m_AttackStarted = true;
    OnStartAttack();
}

void AttackSystem::EndAttack() {
    // The hook runs first, so IsAttackStarted is still true inside it, as it is in the start and
    // cancel hooks.
    OnEndAttack();
    m_AttackStarted = false;
}

void AttackSystem::CancelAttack() {
    OnCancelAttack();
    m_AttackStarted = false;
}

}  // namespace Game
