/*
 * Hands resets and the removal of children to the framework's helpers, and sets layers by a
 * recursion of its own.
 */
#include "Hollowpine/Extensions/SceneObjectExtensions.h"

#include "Engine/Scene/SceneObject.h"
#include "QZR/Extensions/TransformExtensions.h"

namespace Hollowpine {

void LocalReset(Engine::SceneObject& object) {
    QZR::Reset(object);
}

void DestroyImmediateAllChildren(Engine::SceneObject& object) {
    QZR::DestroyImmediateAllChildren(object);
}

void DestroyAllChildren(Engine::SceneObject& object) {
    QZR::DestroyAllChildren(object, 0);
}

void SetLayer(Engine::SceneObject& object, int layer, bool setChildrenLayer) {
    object.SetLayer(layer);
    if (!setChildrenLayer)
        return;
    for (Engine::SceneObject* child : object.Children()) {
        // A child that is switched off is skipped with its whole subtree, so what is below it
        // keeps its layer too.
        if (child->IsActive())
            SetLayer(*child, layer, true);
    }
}

}  // namespace Hollowpine
