#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// The components of one exact class that stand on active objects.
struct ComponentBucket {
    std::vector<Component*> components;
    size_t queriesMet = 0;
    uint64_t changes = 0;  // insertions and erasures so far
};

// Answers "which components are a T?" without walking the scene. See Scene.h for the way to ask.
class ComponentIndex {
public:
    struct Query {
        bool (*accepts)(const Component&);
        std::vector<const ComponentBucket*> buckets;
        // OldestFirst's last answer, and the sum of the buckets' changes that it was given at. The sum only grows, and
        // a bucket joins a query with a change already counted, so an equal sum means the same components.
        mutable std::vector<Component*> oldestFirst;
        mutable uint64_t oldestFirstAt = 0;
    };

    template <class T>
    static const Query& For() {
        static const Query& query = Open([](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; });
        return query;
    }

    static size_t Count(const Query& query);
    static Component* Oldest(const Query& query);
    static std::vector<Component*> OldestFirst(const Query& query);

    static void Insert(Component& component);
    static void Erase(Component& component);

private:
    static const Query& Open(bool (*accepts)(const Component&));
};

}  // namespace Engine
