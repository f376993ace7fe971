/*
 * Starts the listed systems in order, files each one that succeeds under its concrete class for
 * lookup, and once that pass is over steps the whole list every frame.
 */
#include "Game/Core/GameplaySystemsManager.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Time.h"

namespace Game {

REGISTER(GameplaySystemsManager)

void GameplaySystemsManager::Initialize() {
    systemsDictionary.clear();
    for (const auto& entry : gameplaySystems) {
        Base::Log::Guarded("Starting a gameplay system", [&] {
            GameplaySystem& system = *entry;
            system.Initialize();
            // Reached only if Initialize did not throw. When two systems share a class, the first
            // keeps the entry.
            if (!systemsDictionary.emplace(typeid(system), entry).second)
                throw Base::Error("{} is the second of its class.", system.Owner().Path());
        });
    }
    // Set after the loop, so during the first start a system that looks up another gets an empty
    // reference.
    initialized = true;
}

void GameplaySystemsManager::Update() {
    if (initialized)
        UpdateSystems(Engine::Time::Delta());
}

void GameplaySystemsManager::UpdateSystems(float deltaTime) {
    // Goes by the list, not the dictionary, so a system whose start threw is stepped too.
    for (const auto& system : gameplaySystems)
        Base::Log::Guarded("Stepping a gameplay system", [&] { system->UpdateSystem(deltaTime); });
}

Engine::Ref<GameplaySystem> GameplaySystemsManager::Find(std::type_index type) const {
    if (!initialized) {
        Base::Log::Error("GameplaySystemsManager not initializedyet.");
        return {};
    }
    const auto found = systemsDictionary.find(type);
    return found == systemsDictionary.end() ? Engine::Ref<GameplaySystem>() : found->second;
}

}  // namespace Game
