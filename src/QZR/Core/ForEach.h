#pragma once

#include "Base/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>
#include <vector>

namespace QZR {

// The components of a class on every object of the scene, active or not, from the last in the tree to the first.
template <class T>
class ForEach {
public:
    ForEach() {
        for (Engine::SceneObject* root : Engine::Scene::Roots())
            std::ranges::move(root->GetAllInChildren<T>(true), std::back_inserter(array));
    }

    static ForEach Do(const std::function<void(T&)>& action) {
        ForEach all;
        for (auto found = all.array.rbegin(); found != all.array.rend(); ++found) {
            if (*found)
                action(**found);
        }
        return all;
    }

    std::vector<Base::Ref<T>> array;
};

// The same for a class known by the type registry: its components and those of the classes derived from it.
struct ForEachOfType {
    static void DoOnType(const Base::Type& type, const std::function<void(Engine::Component&)>& action);
};

}  // namespace QZR
