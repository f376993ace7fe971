#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class Popup;

// The tutorial's last word: it presents the milestones' button, and goes when their popup has been closed.
class UI_FTUEMetagoal : public Engine::Behaviour {
public:
    static inline Base::Event<> onShowMetagoalInfo;
    static inline Base::Event<> onHideMetagoalInfo;

    // Also while it animates away, so that touches and popups keep waiting.
    static bool IsVisible() { return isVisible; }
    void Show();
    void Hide();

private:
    static inline bool isVisible = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isVisible = false; }
    void OpenMetagoalPopup();
    void OnPopupClosed(Popup& popup);
    void HideAtOnce();
    Engine::Routine EndOnceHidden();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> metagoalButton;
    Engine::RoutineHandle hiding;

    DESCRIBE(UI_FTUEMetagoal, Engine::Behaviour, animator, metagoalButton)
};

}  // namespace Game
