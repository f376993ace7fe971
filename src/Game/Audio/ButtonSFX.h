#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// Makes the click of its object's button heard. The kit's Button carries one.
class ButtonSFX : public Engine::Behaviour {
public:
    static inline Base::Event<> onButtonClicked;

    void FireEvent() { onButtonClicked.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    // Not described, or it would take the `button` attributes and ids that are meant for other components.
    Engine::Ref<Engine::Button> button;

    DESCRIBE(ButtonSFX, Engine::Behaviour)
};

}  // namespace Game
