/*
 * Copies the anchor's pose to the owner in LateUpdate, which checks only that an anchor is set;
 * CheckParent is a separate call.
 */
#include "Hollowpine/Scene/ParentConstraint.h"

#include "Engine/Scene/SceneObject.h"

namespace Hollowpine {

REGISTER(ParentConstraint)

bool ParentConstraint::CheckParent() {
    if (!anchor)
        return false;
    if (anchor->IsWithin(Owner())) {
        anchor = {};
        return false;
    }
    return true;
}

void ParentConstraint::LateUpdate() {
    if (!anchor)
        return;
    Engine::SceneObject& object = Owner();
    object.SetPosition(anchor->TransformPoint(localPosition));
    object.SetRotation(anchor->Rotation());
    // Only the anchor's local scale is used, so scaling further up its tree does not count here.
    if (useAnchorScale)
        object.SetLocalScale(anchor->LocalScale() * localScale);
}

}  // namespace Hollowpine
