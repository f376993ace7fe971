#pragma once

#include "Game/Core/GameplaySystem.h"
#include "Hollowpine/Core/Singleton.h"

#include <typeindex>

namespace Game {

// Starts the scene's gameplay systems, and steps them in their order. One that throws does not stop the others.
class GameplaySystemsManager : public Hollowpine::Singleton<GameplaySystemsManager> {
public:
    std::vector<Engine::Ref<GameplaySystem>> gameplaySystems;

    void Initialize();
    void UpdateSystems(float deltaTime);

    // Of exactly that class. Empty for one that failed to start.
    template <class T>
    Engine::Ref<T> GetSystem() const {
        return static_cast<T*>(Find(typeid(T)).Get());
    }

private:
    void Update() override;
    Engine::Ref<GameplaySystem> Find(std::type_index type) const;

    std::map<std::type_index, Engine::Ref<GameplaySystem>> systemsDictionary;
    bool initialized = false;

    DESCRIBE(GameplaySystemsManager, Singleton, gameplaySystems)
};

}  // namespace Game
