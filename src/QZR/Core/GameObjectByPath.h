#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Forward.h"

#include <string>

namespace QZR {

// An object of the scene held by its name, or its path ("Main/Canvas/TopBar"), and looked up when first asked for.
struct GameObjectByPath {
    GameObjectByPath() = default;
    explicit GameObjectByPath(std::string name) : gameobjectName(std::move(name)) {}

    // The active object of that name, looked up again once the last one has gone; null for an empty name.
    Base::Ref<Engine::SceneObject> Get();
    // Holds the object and takes its name; null changes nothing.
    void Set(const Base::Ref<Engine::SceneObject>& go);
    // An empty name is valid: it names nothing on purpose.
    bool IsValid();

    std::string gameobjectName;

private:
    Base::Ref<Engine::SceneObject> _gameObject;

public:
    DESCRIBE_RECORD(GameObjectByPath, gameobjectName)
};

}  // namespace QZR
