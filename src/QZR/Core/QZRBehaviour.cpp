/*
 * Stamps log messages with a twelve-hour clock, down to milliseconds, followed by the AM or PM
 * mark.
 */
#include "QZR/Core/QZRBehaviour.h"

#include "Engine/Time.h"

namespace QZR {

void QZRBehaviour::Log(std::string_view message, Base::Log::Level logType) {
    Base::Log::Write(logType,
                     fmt::format("{} {}", Engine::Time::Now().ToString("MM/dd/yyyy hh:mm:ss.fff tt"), message));
}

}  // namespace QZR
