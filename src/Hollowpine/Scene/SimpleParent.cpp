/*
 * Copies the parent's world pose in LateUpdate; without a parent the object is left as it is.
 */
#include "Hollowpine/Scene/SimpleParent.h"

#include "Engine/Scene/SceneObject.h"

namespace Hollowpine {

REGISTER(SimpleParent)

void SimpleParent::LateUpdate() {
    if (!parent)
        return;
    Engine::SceneObject& object = Owner();
    object.SetPosition(parent->Position());
    object.SetRotation(parent->Rotation());
}

}  // namespace Hollowpine
