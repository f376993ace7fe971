#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Graphic;
}

namespace Game {

// Tells when a graphic scrolls out of its mask (true), and when it is back.
class MaskableGraphicOnCullStateChangedEvent : public Engine::Component {
public:
    Base::Event<bool> OnCullStateChanged;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Graphic> _target;

    DESCRIBE(MaskableGraphicOnCullStateChangedEvent, Engine::Component, OnCullStateChanged, _target)
};

}  // namespace Game
