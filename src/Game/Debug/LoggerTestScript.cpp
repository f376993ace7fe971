/*
 * Sends a fixed set of test lines through both logging routes, one direct and six through
 * QZR::Logger, so that their output can be compared.
 */
#include "Game/Debug/LoggerTestScript.h"

#include "Base/Log.h"
#include "QZR/Logging/Logger.h"

namespace Game {

void LoggerTestScript::LogTest() {
    Base::Log::Info("[LogTest] [Ah oui] from LoggerTestScript");
    QZR::Logger::Log("coucou");
    QZR::Logger::Warning("coucou");
    QZR::Logger::Error("coucou");
    QZR::Logger::Log("coucou", "coucou");
    QZR::Logger::Warning("coucou", "coucou");
    QZR::Logger::Error("coucou", "coucou");
}

REGISTER(LoggerTestScript)

}  // namespace Game
