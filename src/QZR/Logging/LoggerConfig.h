#pragma once

#include "QZR/Core/ScriptableObjectSingleton.h"

namespace QZR {

// Whether the log passes through a QZRLogHandler, and whether that also writes the day's file.
class LoggerConfig : public ScriptableObjectSingleton<LoggerConfig> {
public:
    bool doWriteLogsInFile = false;
    bool doEnableLogger = false;

    DESCRIBE(LoggerConfig, Engine::Asset, doWriteLogsInFile, doEnableLogger)
};

}  // namespace QZR
