#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The HUD's way to the paid time skip, shown once its tutorial has unlocked it. During that tutorial it stands,
// unseen, where it will appear.
class Button_TimeSkip : public Engine::Behaviour {
public:
    void OnButtonClicked();
    void OnFTUEButtonClicked();
    static bool ShouldDisplayButton();
    void RefreshDisplayButton();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Listen();
    void OnTimeSkipFTUEStarted();
    void OnTimeSkipUnlocked();
    void OnPlayerDataDeleted();
    void SetVisible(bool visible);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    DESCRIBE(Button_TimeSkip, Engine::Behaviour, canvasGroup, OnButtonClicked, OnFTUEButtonClicked)
};

}  // namespace Game
