#pragma once

#include "Engine/Scene/ComponentIndex.h"

// The tree of objects as a whole.
namespace Engine::Scene {

// Destroys every root that is not kept across scenes, then builds assets/scenes/NAME.xml. Asked for during a frame,
// it happens at that frame's end.
void Load(std::string_view name);
const std::string& CurrentName();
const std::string& FirstName();

std::span<SceneObject* const> Roots();

// Changes whenever an object is added, moved in the tree, switched on or off or freed, or a component is added or
// destroyed. Enabling or disabling a component changes no structure.
uint64_t StructureVersion();

// These see the components, enabled or not, of objects that are active in the hierarchy.

template <class T>
size_t Count() {
    return ComponentIndex::Count(ComponentIndex::For<T>());
}

// The oldest.
template <class T>
Ref<T> FindFirst() {
    return static_cast<T*>(ComponentIndex::Oldest(ComponentIndex::For<T>()));
}

// Oldest first.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentIndex::OldestFirst(ComponentIndex::For<T>()))
        found.push_back(static_cast<T*>(component));
    return found;
}

// In no order, and without allocating. `action` must not switch, add or destroy objects.
template <class T, class Action>
void ForEach(Action action) {
    for (const ComponentBucket* bucket : ComponentIndex::For<T>().buckets) {
        for (Component* component : bucket->components)
            action(static_cast<T&>(*component));
    }
}

}  // namespace Engine::Scene
