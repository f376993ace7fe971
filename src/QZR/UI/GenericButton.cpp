#include "QZR/UI/GenericButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Controls/Button.h"

namespace QZR {

REGISTER(GenericButton)

Engine::Animator& GenericButton::Animator() const {
    return Owner().Ensure<Engine::Animator>();
}

bool GenericButton::ButtonIsInteractable() const {
    return !myButton || (myButton->IsInteractable() && myButton->IsEnabled());
}

void GenericButton::OnPointerDown(const Engine::PointerEvent&) {
    if (!ButtonIsInteractable())
        return;
    Animator().SetTrigger("Pressed");
    pointerExited = false;
    onPointerDown.Raise();
}

void GenericButton::OnPointerUp(const Engine::PointerEvent&) {
    if (!ButtonIsInteractable())
        return;
    Animator().SetTrigger("Normal");
    onPointerUp.Raise();
}

void GenericButton::Start() {
    if (!myButton)
        myButton = Owner().Get<Engine::Button>();
}

}  // namespace QZR
