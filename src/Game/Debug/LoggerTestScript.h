#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// Writes a line straight to the log, then "coucou" through the framework's logger at each level, with and without a
// category.
class LoggerTestScript : public Engine::Behaviour {
public:
    void LogTest();

    DESCRIBE(LoggerTestScript, Engine::Behaviour, LogTest)
};

}  // namespace Game
