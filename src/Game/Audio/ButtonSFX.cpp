/*
 * Listens to the button on the same object while enabled, and passes its clicks on through a
 * static event.
 */
#include "Game/Audio/ButtonSFX.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"

namespace Game {

REGISTER(ButtonSFX)

void ButtonSFX::OnEnable() {
    button = Owner().Get<Engine::Button>();
    button->onClick.Add(this, &ButtonSFX::FireEvent);
}

void ButtonSFX::OnDisable() {
    if (button)
        button->onClick.Remove(this, &ButtonSFX::FireEvent);
}

}  // namespace Game
