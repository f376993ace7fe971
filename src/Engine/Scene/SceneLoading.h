#pragma once

#include "Engine/Forward.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Scenes built beside the one that Scene::Load built, and the scenes that are open.
namespace Engine::Scene {

enum class LoadMode {
    Single,    // as Scene::Load: in place of every scene open
    Additive,  // beside them
};

// What a load has come to.
struct LoadOperation {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool isDone = false;
};

// As Scene::Load, in either mode: at the end of the frame when asked for during one, else at once. Additive loads go
// in the order asked for, after a single one asked for in the same frame. Throws, as Load does, for no such scene.
std::shared_ptr<const LoadOperation> LoadAsync(std::string_view name, LoadMode mode);

// Whether there is a scene of that name to load.
bool Exists(std::string_view name);

// A scene that is open, from its load being asked for: the one loaded singly first, then those beside it.
struct OpenScene {
    std::string name;
    bool isLoaded = false;
};
std::vector<OpenScene> OpenScenes();
// The roots that a scene holds: for an additive one, the root that it built, while it lasts; for the one loaded singly,
// every other root that is not kept across scenes, since objects made at run time go there. None for a scene that is
// not loaded.
std::vector<SceneObject*> RootsOf(const OpenScene& scene);

}  // namespace Engine::Scene
