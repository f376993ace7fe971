#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Engine {
class Renderer;
}

// Searches of the scene, and bounds. Some names here mean something else in the toolkit, hence the namespace.
namespace QZR::GameObjectExtensions {

// Unlike the toolkit's, this asks the engine to start the routine even on an inactive object.
void StopAndStartCoroutine(const Base::Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine,
                           Engine::Routine routine);
void DestroyCoroutine(const Base::Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine);

// At once, not at the end of the frame.
void DestroyAllChildren(Engine::SceneObject& object);
bool IsInLayerMask(const Engine::SceneObject& object, int layerMask);

// The class must be a registered component.
Engine::Component& EnsureExists(Engine::SceneObject& object, const Base::Type& componentType);

template <class T>
T& EnsureExists(Engine::SceneObject& object) {
    return object.Ensure<T>();
}

using Objects = std::vector<Base::Ref<Engine::SceneObject>>;

// FindRecursive in each root of the scene, in their order.
Base::Ref<Engine::SceneObject> Find(std::string_view name);
// All its descendants, each followed by its own.
Objects GetChildren(Engine::SceneObject& root);
// Active or not, the root included.
Objects FindObjectsWithTagAll(Engine::SceneObject& root, std::string_view tag);
Objects FindObjectsWithTagAll(std::string_view tag);

// On active objects, in the order of the tree.
template <class T>
std::vector<Base::Ref<T>> FindObjectsOfTypeAll() {
    std::vector<Base::Ref<T>> found;
    for (Engine::SceneObject* root : Engine::Scene::Roots()) {
        if (root->IsActive())
            std::ranges::move(root->GetAllInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

// Around its position and the meshes, sprites and lines on it and its active descendants.
Base::Bounds GetMaxBounds(Engine::SceneObject& object);
// What one renderer draws, in the world: a mesh's box, a sprite's corners, a line's points. Any other kind is taken
// as the point where its object stands.
Base::Bounds GetWorldBounds(const Engine::Renderer& renderer);
// The near face of the box round those bounds, in the camera's space: lower left, upper left, upper right, lower right.
std::array<Base::Vec3, 4> GetWorldCorners(Engine::SceneObject& object, const Engine::SceneObject& cameraTransform);

}  // namespace QZR::GameObjectExtensions
