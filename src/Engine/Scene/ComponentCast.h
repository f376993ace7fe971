#pragma once

#include "Engine/Scene/Component.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// A dynamic_cast of a component to one of its classes or interfaces, with the answer kept for each class of component.
// A cast that fails compares class names all the way up the hierarchy, and the searches of components, the layout and
// the UI walk ask it of nearly every component several times a frame. For the thread of the scene only.
//
// A cast to an interface beside Component (a layout controller, say) is a cross-cast, which walks the hierarchy even
// when it succeeds. Within one complete class the interface lies at a fixed distance from the Component part, so that
// distance is what is kept for it.
template <class T>
T* ComponentCast(Component& component) {
    using Class = std::remove_const_t<T>;
    const std::type_info* type = &typeid(component);
    if constexpr (std::is_base_of_v<Component, Class>) {
        if (type == &typeid(Class))
            return static_cast<T*>(&component);
        // Nothing derives from a final class: any other class is not one (the game is one binary, with one type_info a
        // class). The layout asks this of every child of every rectangle that it moves.
        if constexpr (std::is_final_v<Class>)
            return nullptr;
        static std::unordered_map<const std::type_info*, bool> isA;
        auto found = isA.find(type);
        if (found == isA.end())
            found = isA.emplace(type, dynamic_cast<T*>(&component) != nullptr).first;
        return found->second ? static_cast<T*>(&component) : nullptr;
    } else {
        static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            T* cast = dynamic_cast<T*>(&component);
            const std::optional<std::ptrdiff_t> offset =
                cast ? std::optional(reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&component))
                     : std::nullopt;
            found = offsets.emplace(type, offset).first;
        }
        return found->second ? reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + *found->second) : nullptr;
    }
}

template <class T>
const T* ComponentCast(const Component& component) {
    return ComponentCast<const T>(const_cast<Component&>(component));
}

}  // namespace Engine
