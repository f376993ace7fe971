/*
 * Searches a scene tree by recursion: each object is tested before its children, and the first
 * match passes straight up through every caller.
 */
#include "Hollowpine/Extensions/QX/GameObjectExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace QX::GameObjectExtensions {

Base::Ref<Engine::SceneObject> FindObject(Engine::SceneObject& parent, std::string_view name) {
    if (parent.Name() == name)
        return &parent;
    for (Engine::SceneObject* child : parent.Children()) {
        if (Base::Ref<Engine::SceneObject> found = FindObject(*child, name))
            return found;
    }
    return {};
}

}  // namespace QX::GameObjectExtensions
