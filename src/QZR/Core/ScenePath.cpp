/*
 * Turns a stored path into the scene name that the engine's loading and lookup calls take.
 */
#include "QZR/Core/ScenePath.h"

#include <filesystem>

std::shared_ptr<const Engine::Scene::LoadOperation> ScenePath::Load(Engine::Scene::LoadMode loadSceneMode) const {
    return Engine::Scene::LoadAsync(SceneName(), loadSceneMode);
}

std::string ScenePath::SceneName() const {
    return std::filesystem::path(path).stem().string();
}

bool ScenePath::IsSceneValidButNotLoaded(const ScenePath* scenePath) {
    if (!scenePath || scenePath->path.empty())
        return false;
    const std::string name = scenePath->SceneName();
    if (!Engine::Scene::Exists(name))
        return false;
    // A scene that is open but has not finished loading still counts as not loaded.
    return std::ranges::none_of(Engine::Scene::OpenScenes(), [&](const Engine::Scene::OpenScene& scene) {
        return scene.isLoaded && scene.name == name;
    });
}

size_t ScenePath::Hash() const {
    // Built from the path alone, as equality is, so equal scene paths hash alike. The product may
    // wrap, which is harmless for an unsigned hash.
    return path.empty() ? 0 : std::hash<std::string>{}(path) * 397;
}
