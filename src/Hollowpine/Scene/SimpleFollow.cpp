/*
 * Moves the owner to the followed object's position plus a world-space offset.
 */
#include "Hollowpine/Scene/SimpleFollow.h"

#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Hollowpine {

REGISTER(SimpleFollow)

void SimpleFollow::LateUpdate() {
    if (!followTransform)
        return;
    Engine::SceneObject& object = Owner();
    const Engine::Vec3 target = followTransform->Position() + offset;
    // At a rate of 8, a frame of 0.02 s covers 0.16 of the gap. The clamp keeps frames longer than
    // 0.125 s from overshooting.
    if (smooth)
        object.SetPosition(glm::mix(object.Position(), target, Base::Clamp01(Engine::Time::Delta() * followLerpRate)));
    else
        object.SetPosition(target);
}

}  // namespace Hollowpine
