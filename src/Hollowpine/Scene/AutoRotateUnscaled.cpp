/*
 * Adds a small turn about the chosen axis each frame, in proportion to the unscaled frame time.
 */
#include "Hollowpine/Scene/AutoRotateUnscaled.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Hollowpine {

REGISTER(AutoRotateUnscaled)

void AutoRotateUnscaled::Update() {
    const Base::Vec3 own = axis == rotationAxis::forward ? Base::kForward
                           : axis == rotationAxis::right ? Base::kRight
                                                         : Base::kUp;
    Engine::SceneObject& object = Owner();
    // Multiplying on the right applies the turn in the object's own space; on the left it would
    // turn about the parent's axes.
    object.SetLocalRotation(object.LocalRotation() * Base::AngleAxis(speed * Engine::Time::UnscaledDelta(), own));
}

}  // namespace Hollowpine
