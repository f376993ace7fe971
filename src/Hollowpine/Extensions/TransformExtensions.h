#pragma once

#include "Engine/Forward.h"

// The children of an object that are switched on by themselves, whatever their parents are.
namespace TransformExtensions {

int GetActiveChildCount(const Engine::SceneObject& object);
// The index-th of them, from 0 in the order of the children; null past the last.
Base::Ref<Engine::SceneObject> GetActiveChild(const Engine::SceneObject& object, int index);

}  // namespace TransformExtensions
