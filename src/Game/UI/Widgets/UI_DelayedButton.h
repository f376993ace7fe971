#pragma once

#include "Base/Color.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// A button that stays locked behind a visible countdown, "(3)", "(2)", "(1)", and then can be pressed. A countdown
// stopped, or frozen by the component being switched off, leaves it locked.
class UI_DelayedButton : public Engine::Behaviour {
public:
    Base::Event<> OnButtonClicked;

    void StartCountdown(float seconds);
    void StartCountdown() { StartCountdown(countdownBaseDuration); }
    void StopCountdown() { countingDown = false; }
    void ClickButton() { OnButtonClicked.Raise(); }
    bool CountingDown() const { return countingDown; }
    bool Available() const;

private:
    void Update() override;
    void OnDisable() override { StopCountdown(); }
    void SetInCountdown();
    void RefreshTimer();
    void SetAvailable();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Image> buttonImage;
    Base::Color availableButtonColor = Base::kWhite;
    Base::Color lockedButtonColor = Base::kWhite;
    float countdownBaseDuration = 3;
    bool countingDown = false;
    float countdown = 0;
    float countdownDuration = 0;

    DESCRIBE(UI_DelayedButton, Engine::Behaviour, button, countdownText, buttonImage, availableButtonColor,
             lockedButtonColor, countdownBaseDuration, CountingDown, Available, ClickButton)
};

}  // namespace Game
