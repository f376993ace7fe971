#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Scene/SceneLoading.h"

#include <functional>
#include <string>

// A scene held by its path, as data names it: "MaterialSample", or "scenes/MaterialSample.xml", whose file name
// without its extension is the scene's name. Equal paths are the same scene; a path alone is no ScenePath.
class ScenePath {
public:
    ScenePath() = default;
    explicit ScenePath(std::string path) : path(std::move(path)) {}

    std::shared_ptr<const Engine::Scene::LoadOperation> Load(Engine::Scene::LoadMode loadSceneMode) const;
    const std::string& ToString() const { return path; }
    // The name that the engine loads it by.
    std::string SceneName() const;

    // False for none and for an empty path; otherwise whether there is such a scene and it is not loaded.
    static bool IsSceneValidButNotLoaded(const ScenePath* scenePath);

    bool operator==(const ScenePath& other) const { return path == other.path; }
    // The path's, times 397; 0 for an empty path.
    size_t Hash() const;

    std::string path;

    DESCRIBE_RECORD(ScenePath, path)
};

template <>
struct std::hash<ScenePath> {
    size_t operator()(const ScenePath& scenePath) const { return scenePath.Hash(); }
};
