#pragma once

#include "Engine/Forward.h"

#include <string>
#include <string_view>

// An object's place in the tree, its children and its pose.
namespace QZR {

// "A/B/C"; empty for an object that is gone.
std::string HierarchyPath(const Base::Ref<Engine::SceneObject>& object, bool slashAtStart = true);
std::string HierarchyPath(const Engine::Component& component);
// Itself, or else depth first from its last child to its first.
Base::Ref<Engine::SceneObject> FindRecursive(Engine::SceneObject& object, std::string_view name);

void SetChildrenActive(Engine::SceneObject& object, bool active);
// Both go from the last child down.
void DestroyImmediateAllChildren(Engine::SceneObject& object);
void DestroyAllChildren(Engine::SceneObject& object, int startIndex);
void AddTagRecursively(Engine::SceneObject& object, const std::string& tag);

// Both are about the local pose; Reset also sets the scale to 1.
void Reset(Engine::SceneObject& object);
void ResetPositionAndRotation(Engine::SceneObject& object);
// Keeps its z.
void PutAtMousePosition(Engine::SceneObject& object, const Engine::Camera& camera);

// Each goes a part of the way and returns where it got to. A vector as a rotation is Euler degrees.
Base::Vec3 LerpTowardsPosition(Engine::SceneObject& object, Base::Vec3 targetPosition, float lerp);
Base::Quat LerpTowardsRotation(Engine::SceneObject& object, Base::Quat targetRotation, float lerp);
Base::Quat LerpTowardsRotation(Engine::SceneObject& object, Base::Vec3 targetRotation, float lerp);
Base::Quat LerpTowardsLocalRotation(Engine::SceneObject& object, Base::Quat targetRotation, float lerp);
Base::Quat LerpTowardsLocalRotation(Engine::SceneObject& object, Base::Vec3 targetRotation, float lerp);

}  // namespace QZR
