#pragma once

#include "Engine/Application.h"
#include "Game/Popups/Popup.h"

namespace Game {

// Tells the player that the game must be started again, after its save was replaced.
class Popup_CloseApp : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_CloseApp; }

    void CloseApp() { Engine::Application::RequestQuit(); }

    DESCRIBE(Popup_CloseApp, Popup, CloseApp)
};

}  // namespace Game
