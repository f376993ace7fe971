#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A piece of the game that is started once the save has loaded, and then stepped every frame in a fixed order.
class GameplaySystem : public Engine::Behaviour {
public:
    virtual void Initialize() = 0;
    virtual void UpdateSystem(float deltaTime) = 0;

    DESCRIBE(GameplaySystem, Engine::Behaviour)
};

}  // namespace Game
