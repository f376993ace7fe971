#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Bloom;
}

namespace Game {

class Popup;

// Makes the pet of a pet reward glow while that popup is open: its post-processing is on from the popup's opening
// until it starts to close, or the player's data is deleted. Other popups change nothing.
class UICamera : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopupOpened(Popup& popup);
    void OnPopupClosing(Popup& popup);
    void OnPlayerDataDeleted() { SetPostProcessing(false); }
    void SetPostProcessing(bool isOn);

    Engine::Ref<Engine::Bloom> postProcessLayer;

    DESCRIBE(UICamera, Engine::Behaviour, postProcessLayer)
};

}  // namespace Game
