/*
 * Finds the polygon on the same object and follows which of the watched objects are inside it.
 * Update tests them one by one, compares the result with the flag kept from before, and raises
 * events where the two differ. The flags in transformsIn match transforms by index, so a new list
 * resets them.
 */
#include "Hollowpine/Geometry/EditablePolygonCollider.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Hollowpine {

REGISTER(EditablePolygonCollider)
REGISTER(PolygonTrigger2D)

PolygonCollider2D& EditablePolygonCollider::polygonCollider() {
    if (!_polygonCollider)
        _polygonCollider = Owner().Get<PolygonCollider2D>();
    return *_polygonCollider;
}

void PolygonTrigger2D::SetTransforms(std::vector<Engine::Ref<Engine::SceneObject>> nodes) {
    transforms = std::move(nodes);
    transformsIn.assign(transforms.size(), false);
}

bool PolygonTrigger2D::AnyTransformIsInside() const {
    return std::ranges::find(transformsIn, true) != transformsIn.end();
}

void PolygonTrigger2D::OnFieldsChanged() {
    transformsIn.assign(transforms.size(), false);
}

void PolygonTrigger2D::Update() {
    const PolygonCollider2D& shape = polygonCollider();
    transformsIn.resize(transforms.size(), false);
    for (size_t index = 0; index < transforms.size(); ++index) {
        if (!transforms[index])
            continue;
        const bool inside = shape.OverlapPoint(Base::Vec2(transforms[index]->Position()));
        if (inside && !transformsIn[index]) {
            // Asked before this object's own flag is set, so it tells whether another was already
            // inside. On the way out the flag is cleared first for the same reason.
            if (!AnyTransformIsInside())
                onFirstTransformEnter.Raise();
            onAnyTransformEnter.Raise();
            transformsIn[index] = true;
        } else if (!inside && transformsIn[index]) {
            transformsIn[index] = false;
            onAnyTransformExit.Raise();
            if (!AnyTransformIsInside())
                onLastTransformExit.Raise();
        }
    }
    // Raised once a frame however many are inside, and already in the frame of an entry.
    if (AnyTransformIsInside())
        onAnyTransformStay.Raise();
}

}  // namespace Hollowpine
