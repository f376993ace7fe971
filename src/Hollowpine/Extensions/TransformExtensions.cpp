/*
 * Counts or picks the direct children that are switched on, both in the same order.
 */
#include "Hollowpine/Extensions/TransformExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace TransformExtensions {

int GetActiveChildCount(const Engine::SceneObject& object) {
    return static_cast<int>(std::ranges::count_if(object.Children(), &Engine::SceneObject::IsActive));
}

Base::Ref<Engine::SceneObject> GetActiveChild(const Engine::SceneObject& object, int index) {
    for (Engine::SceneObject* child : object.Children()) {
        // The index goes down only at an active child, as the first test shuts out the rest; a
        // negative one finds nothing.
        if (child->IsActive() && index-- == 0)
            return child;
    }
    return {};
}

}  // namespace TransformExtensions
