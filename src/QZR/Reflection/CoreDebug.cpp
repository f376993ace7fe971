/*
 * Routes the three message functions of CoreDebug to the log; each text is passed as an argument,
 * so braces in it are not read as a format.
 */
#include "QZR/Reflection/CoreDebug.h"

#include "Base/Log.h"

namespace QZR {

int CoreDebugInit::InitLogAction() {
    CoreDebug::SetLogFunction([](std::string_view text) { Base::Log::Info("{}", text); });
    CoreDebug::SetLogWarningFunction([](std::string_view text) { Base::Log::Warning("{}", text); });
    CoreDebug::SetLogErrorFunction([](std::string_view text) { Base::Log::Error("{}", text); });
    init = 1;
    return 1;
}

}  // namespace QZR
