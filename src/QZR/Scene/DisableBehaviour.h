#pragma once

#include "Engine/Animation/StateBehaviour.h"

namespace QZR {

// Switches the animator's object off when the animator enters the state that names this: the last state of an
// effect that hides itself.
class DisableBehaviour : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::SceneObject& animatorObject) override;

    DESCRIBE(DisableBehaviour, Engine::StateBehaviour)
};

}  // namespace QZR
