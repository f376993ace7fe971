#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Events/TLE_FTUEevents.h"

namespace Game {

class Popup;
class UIArrowFrame;

// The HUD's way to a time-limited event's quiz, for those who joined the event while its loot was still falling.
class Button_Quiz : public Engine::Behaviour {
public:
    // Shown while an event's loot or shop runs, to a player whose event tutorial was finished in its loot.
    void RefreshVisibility(bool isLootOrShopActive);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNewConnectionDay() { StartRoutine(RefreshDotNextFrame()); }
    // What the event manager says of its phase.
    void RefreshVisibilityFromEvent();
    void OnTLEStart(TLEPhase) { RefreshVisibilityFromEvent(); }
    void OnTLE_FTUEStateChanged(TLE_FTUEState) { RefreshVisibilityFromEvent(); }
    void OnPopupClosed(Popup& popup);
    void Click();
    void Hide();
    void RefreshDot();
    Engine::Routine RefreshDotNextFrame();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::SceneObject> m_WarningAnchor;
    Engine::Ref<UIArrowFrame> m_ArrowFrame;

    DESCRIBE(Button_Quiz, Engine::Behaviour, m_CanvasGroup, m_Button, m_WarningAnchor, m_ArrowFrame)
};

}  // namespace Game
