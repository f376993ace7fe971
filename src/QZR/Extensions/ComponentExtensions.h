#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

// Components copied value by value, through what their class describes.
namespace ComponentExtensions {

// Copies what other's class itself describes into `component`: its writable properties (a failure of one is passed
// over) and then its fields, but nothing that a base class describes. Both must be of the same registered class;
// otherwise nothing is copied and null is returned. Returns the component.
Engine::Component* GetCopyOf(Engine::Component& component, const Engine::Component& other);

template <class T>
T* GetCopyOf(Engine::Component& component, const Engine::Component& other) {
    return dynamic_cast<T*>(GetCopyOf(component, other));
}

// A new T on the object, with what `toAdd` describes.
template <class T>
T* AddComponent(Engine::SceneObject& object, const T& toAdd) {
    return GetCopyOf<T>(object.Add<T>(), toAdd);
}

}  // namespace ComponentExtensions
