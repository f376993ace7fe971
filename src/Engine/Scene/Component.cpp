/*
 * Component setters that act on a real change alone, and destruction handed to Lifecycle.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value)
        Lifecycle::Refresh(*this);
}

void Component::WatchPose(bool value) {
    // Repeating a value must not count twice in the owner's poseWatchers.
    if (std::exchange(watchesPose, value) != value)
        owner->poseWatchers += value ? 1 : -1;
}

void Component::DestroyComponent() {
    Lifecycle::Destroy(*this);
}

}  // namespace Engine
