#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// Holds the screen while something is under way. Whoever opened it closes it, or lets it time out.
class Popup_Waiting : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Waiting; }

    void SetText(std::string_view message);
    // After the delay the callback runs, if there is one, and the popup hides. Hiding it earlier cancels both.
    void StartAutoTimeout(std::function<void()> timeoutCallback);
    void StartAutoTimeout(std::function<void()> timeoutCallback, float autoTimeoutDelay);

    void HidePopup() override;

private:
    Engine::Routine CoAutoTimeout(std::function<void()> callback, float delay);

    Engine::Ref<Engine::Label> titleText;
    int autoTimeoutAfterSeconds = 30;
    Engine::RoutineHandle timeout;

    DESCRIBE(Popup_Waiting, Popup, titleText, autoTimeoutAfterSeconds)
};

}  // namespace Game
