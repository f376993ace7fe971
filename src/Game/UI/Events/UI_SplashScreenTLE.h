#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The event's dress for the loading screen, worn while the dates that the last run cached say an event runs. Those
// dates may be stale and the machine's clock wrong: the dress decides nothing else.
class UI_SplashScreenTLE : public Engine::Behaviour {
public:
    void CheckShouldShow();
    void Show(bool show);
    bool Shown() const;

private:
    void OnCreate() override { CheckShouldShow(); }

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Base::OptionalRef<Engine::Sprite> m_firstTLESprite, m_secondTLESprite, m_thirdTLESprite;
    std::vector<Engine::Ref<Engine::Image>> m_firstEventImage, m_secondEventImage, m_thirdEventImage;

    DESCRIBE(UI_SplashScreenTLE, Engine::Behaviour, m_CanvasGroup, m_firstTLESprite, m_secondTLESprite,
             m_thirdTLESprite, m_firstEventImage, m_secondEventImage, m_thirdEventImage, Shown)
};

}  // namespace Game
