#pragma once

#include "Engine/Scene/Behaviour.h"

#include <string>

namespace Hollowpine {

// Replaces the scene that it stands in, at the end of its first frame.
class LoadSceneComponent : public Engine::Behaviour {
    void Start() override;

    std::string sceneToLoad;

    DESCRIBE(LoadSceneComponent, Engine::Behaviour, sceneToLoad)
};

}  // namespace Hollowpine
