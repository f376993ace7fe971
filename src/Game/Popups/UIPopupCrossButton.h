#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A popup's close cross, which may be held back for a while and then fade in.
class UIPopupCrossButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> GetButton() const { return m_Button; }

    // Cancels a reveal that is waiting.
    void SetVisible(bool visible);
    // Always reveals, whatever `visible` says.
    void SetVisibleWithDelay(bool visible, float delay);

private:
    Engine::Routine CoReveal(float delay);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    float m_RevealDuration = 0.5f;
    Engine::RoutineHandle reveal;

    DESCRIBE(UIPopupCrossButton, Engine::Behaviour, m_Button, m_CanvasGroup, m_RevealDuration)
};

}  // namespace Game
