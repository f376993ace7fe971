#pragma once

#include "Base/Object.h"

namespace Game {

// How a pet attacks. Its controller says when an attack starts and ends.
class AttackSystem : public Base::Object {
public:
    bool IsEnabled() const { return m_Enabled; }
    bool IsAttackStarted() const { return m_AttackStarted; }

    void EnableSystem();
    void DisableSystem();
    void UpdateSystem(float deltaTime);

    void StartAttack();
    void EndAttack();
    void CancelAttack();

private:
    virtual void OnEnableSystem() = 0;
    virtual void OnDisableSystem() = 0;
    virtual void OnUpdateSystem(float deltaTime) = 0;
    virtual void OnStartAttack() = 0;
    virtual void OnEndAttack() = 0;
    virtual void OnCancelAttack() = 0;

    bool m_Enabled = false;
    bool m_AttackStarted = false;
};

}  // namespace Game
