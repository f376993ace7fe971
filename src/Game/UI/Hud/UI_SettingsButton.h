#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The dot that invites a first visit to the settings. SettingsUIOpenPopupButton, on the same button, opens them.
class UI_SettingsButton : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnTimeTravel();
    void Click();

    Engine::Ref<Engine::SceneObject> warningIconGO;
    Engine::Ref<Engine::Button> button;

    DESCRIBE(UI_SettingsButton, Engine::Behaviour, warningIconGO, button)
};

}  // namespace Game
