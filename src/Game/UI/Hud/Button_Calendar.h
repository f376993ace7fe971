#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"

namespace Game {

class Popup;

// The HUD's way to the calendar, from the first connection day on. It also has the calendar open by itself while the
// day's reward waits.
class Button_Calendar : public Engine::Behaviour {
public:
    void Click();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnNewConnectionDay();
    void OnCalendarReset();
    void OnPopupOpening(Popup& popup);
    void OnRewardCollected() { warningAnchor->SetActive(false); }
    void Hide();

    static void RequestAutomaticOpening();
    static void RestoreMissingPetUnlocks();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> warningAnchor;
    Engine::Ref<Engine::SceneObject> arrowFrame;

    DESCRIBE(Button_Calendar, Engine::Behaviour, canvasGroup, warningAnchor, arrowFrame, Click)
};

}  // namespace Game
