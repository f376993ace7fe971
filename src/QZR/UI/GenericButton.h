#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Pointer.h"

namespace QZR {

// Sets the triggers "Pressed" and "Normal" of its object's animator as the object is pressed and let go.
class GenericButton : public Engine::Behaviour, public Engine::PressHandler {
public:
    Base::Event<> onPointerDown;
    Base::Event<> onPointerUp;

    Engine::Animator& Animator() const;
    // Also true without a button.
    bool ButtonIsInteractable() const;
    bool PointerExited() const { return pointerExited; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent&) override { pointerExited = true; }

private:
    void Start() override;

    Base::OptionalRef<Engine::Button> myButton;
    bool pointerExited = false;

    DESCRIBE(GenericButton, Engine::Behaviour, myButton, onPointerDown, onPointerUp)
};

}  // namespace QZR
