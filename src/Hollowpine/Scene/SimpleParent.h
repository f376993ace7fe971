#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Takes another object's world position and rotation after the frame's updates, as a child would without being one,
// so that its own scale and place in the tree stay as they are.
class SimpleParent : public Engine::Behaviour {
public:
    void SetParent(Engine::Ref<Engine::SceneObject> node) { parent = node; }

    Engine::OptionalRef<Engine::SceneObject> parent;
    bool executeInEditMode = false;  // for the scene editor; the game always follows

private:
    void LateUpdate() override;

    DESCRIBE(SimpleParent, Engine::Behaviour, parent, executeInEditMode)
};

}  // namespace Hollowpine
