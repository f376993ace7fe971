/*
 * Waits, then gives every listed object the one configured state; disabling the component during
 * the wait cancels it.
 */
#include "Game/UI/Widgets/ToggleGameObjectsInSeconds.h"

#include "Engine/Scene/SceneObject.h"

namespace Game {

REGISTER(ToggleGameObjectsInSeconds)

Engine::Routine ToggleGameObjectsInSeconds::Toggle() {
    co_await Seconds(secondsToWait);
    for (const auto& object : behaviours)
        object->SetActive(enable);
}

}  // namespace Game
