#pragma once

#include "Engine/Scene/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// A dynamic_cast of a component to one of its classes or interfaces, with the answer kept for each class of component.
// A cast that fails compares class names all the way up the hierarchy, and the searches of components, the layout and
// the UI walk ask it of nearly every component several times a frame. For the thread of the scene only.
template <class T>
T* ComponentCast(Component& component) {
    using Class = std::remove_const_t<T>;
    const std::type_info* type = &typeid(component);
    if constexpr (std::is_base_of_v<Component, Class>) {
        if (type == &typeid(Class))
            return static_cast<T*>(&component);
    }
    static std::unordered_map<const std::type_info*, bool> isA;
    auto found = isA.find(type);
    if (found == isA.end())
        found = isA.emplace(type, dynamic_cast<T*>(&component) != nullptr).first;
    if (!found->second)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, Class>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

template <class T>
const T* ComponentCast(const Component& component) {
    return ComponentCast<const T>(const_cast<Component&>(component));
}

}  // namespace Engine
