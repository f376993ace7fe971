#pragma once

#include "Engine/Application.h"
#include "Game/Popups/Popup.h"

namespace Game {

// Asks before the back key on the main screen ends the game.
class Popup_QuitAppConfirmation : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_QuitAppConfirmation; }

    void CloseApp() { Engine::Application::RequestQuit(); }

    DESCRIBE(Popup_QuitAppConfirmation, Popup, CloseApp)
};

}  // namespace Game
