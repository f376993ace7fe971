#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace QZR {

// Where the kernel's own messages go. They are dropped until a function is set.
struct CoreDebug {
    using Function = std::function<void(std::string_view)>;

    static void SetLogFunction(Function function) { LogFunction = std::move(function); }
    static void SetLogWarningFunction(Function function) { LogWarningFunction = std::move(function); }
    static void SetLogErrorFunction(Function function) { LogErrorFunction = std::move(function); }

    static void LogWarning(std::string_view text) {
        if (LogWarningFunction)
            LogWarningFunction(text);
    }

    static inline Function LogFunction;
    static inline Function LogWarningFunction;
    static inline Function LogErrorFunction;
};

}  // namespace QZR

namespace QZR {

// Connects the kernel's messages to the engine's log: plain, warning and error. Nothing in the game makes the
// connection, so that the kernel's own messages stay unwritten.
struct CoreDebugInit {
    static inline int init = 0;  // 1 once connected

    // Answers 1.
    static int InitLogAction();
};

}  // namespace QZR
