/*
 * Finds a scene object by name or path and remembers it, so the tree is searched only while no
 * live object is held.
 */
#include "QZR/Core/GameObjectByPath.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace QZR {

namespace {

// The nearest active object, breadth first, whose own path ends in the one asked for: "Lamp", or "on/Lamp".
Base::Ref<Engine::SceneObject> FindActive(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    std::vector<Engine::SceneObject*> level(Engine::Scene::Roots().begin(), Engine::Scene::Roots().end());
    while (!level.empty()) {
        std::vector<Engine::SceneObject*> next;
        for (Engine::SceneObject* object : level) {
            // Its children are never queued, so a whole inactive branch is passed over.
            if (!object->IsActiveInHierarchy())
                continue;
            if (object->Name() == name) {
                const std::string full = object->Path();
                // The character before the match must be a slash. For "on/Lamp" in "Main/on/Lamp"
                // that is index 12 - 7 - 1 = 4, a slash; in "Main/Balcon/Lamp" it is index 8, a
                // "c", so that one is refused.
                if (full == path || (full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
                    return object;
            }
            next.insert(next.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(next);
    }
    return {};
}

}  // namespace

Base::Ref<Engine::SceneObject> GameObjectByPath::Get() {
    if (!_gameObject && !gameobjectName.empty())
        _gameObject = FindActive(gameobjectName);
    return _gameObject;
}

void GameObjectByPath::Set(const Base::Ref<Engine::SceneObject>& go) {
    if (!go)
        return;
    _gameObject = go;
    gameobjectName = go->Name();
}

bool GameObjectByPath::IsValid() {
    // Get does the search, so a check can also fill in the held object.
    return gameobjectName.empty() || Get();
}

}  // namespace QZR
