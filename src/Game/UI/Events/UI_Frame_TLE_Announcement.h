#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEPhase.h"

namespace Game {

class UITimer;

// The HUD's notice of an event to come, while it is announced: the time left before the gathering opens.
class UI_Frame_TLE_Announcement : public Engine::Behaviour {
public:
    void RefreshVisibility();
    void Show(bool show);
    void Hide() { Show(false); }
    bool Shown() const { return shown; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveListeners();
    void RefreshTimerDate();
    void OnTLEStart(TLEPhase) { RefreshVisibility(); }

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_LayoutElement;
    Engine::Ref<UITimer> m_UITimer;
    bool shown = false;

    DESCRIBE(UI_Frame_TLE_Announcement, Engine::Behaviour, m_CanvasGroup, m_Button, m_LayoutElement, m_UITimer, Shown)
};

}  // namespace Game
