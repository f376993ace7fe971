/*
 * Holds the local pose as the truth and works out the world pose from it on demand. The setters
 * mark the object and what lies below it stale, and WorldMatrix rebuilds a stale matrix when
 * asked, its parent's first. So a fresh matrix never lies under a stale one, which MarkMoved
 * relies on to stop early.
 */
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) == value)
        return;
    MarkMoved();
    Notify(&Component::OnMoved);
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value)
        MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat value) {
    // World is parent times local, so local is the parent's inverse, the conjugate of a unit
    // quaternion, times world.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (isMatrixStale) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        isMatrixStale = false;
    }
    return worldMatrix;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 outer = parent ? parent->InverseTransformPoint(world) : world;
    const Vec3 unscaled = glm::conjugate(localRotation) * (outer - localPosition);
    // Where the scale is 0, the infinite or undefined quotient is swapped for 0, not blended with
    // it: an offset of (6, 4, 0) at scale (2, 0, 1) gives (3, 0, 0).
    return glm::mix(unscaled / localScale, Vec3(0), glm::equal(localScale, Vec3(0)));
}

// A stale object's descendants are stale too, so the marking can stop there.
void SceneObject::MarkMoved() {
    if (std::exchange(isMatrixStale, true))
        return;
    if (poseWatchers > 0) {
        for (const auto& component : components)
            if (component->watchesPose)
                component->OnPoseStale();
    }
    for (SceneObject* child : children)
        child->MarkMoved();
}

}  // namespace Engine
