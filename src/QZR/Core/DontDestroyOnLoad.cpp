/*
 * Marks the object as kept before the base start-up runs.
 */
#include "QZR/Core/DontDestroyOnLoad.h"

namespace QZR {

REGISTER(DontDestroyOnLoad)

Engine::Routine DontDestroyOnLoad::Init() {
    Owner().KeepAcrossScenes();
    co_await QZRBehaviour::Init();
}

}  // namespace QZR
