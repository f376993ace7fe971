#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Light;
}

namespace Game {

// Gives up its shadows at the lowest quality.
class Sun : public Engine::Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQualityChanged(int quality);

    Engine::Ref<Engine::Light> sunLight;

    DESCRIBE(Sun, Engine::Behaviour, sunLight)
};

}  // namespace Game
