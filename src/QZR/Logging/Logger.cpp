/*
 * Puts a file and category prefix on messages and passes them to Base::Log, and swaps in a
 * QZRLogHandler while the config enables it. EnsureStarted runs Init once, at the runtime's
 * opening or at the first use before that. All settings and both handlers sit in the shared state,
 * which Stop clears at shutdown.
 */
#include "QZR/Logging/Logger.h"

#include "Base/Format.h"
#include "Engine/Runtime.h"
#include "QZR/Logging/LoggerConfig.h"
#include "QZR/Logging/QZRLogHandler.h"

namespace QZR {

REGISTER(LoggerConfig)

namespace Logger {
namespace {

using Base::Log::Level;

struct State {
    bool hasStarted = false;
    bool enableLogger = false;
    bool writeLogsInFile = false;
    std::shared_ptr<Base::Log::Handler> savedLogHandler;
    std::shared_ptr<QZRLogHandler> myQZRLogHandler;
};
State state;

// Puts the earlier handler back only if ours is still the current one; a handler that someone set
// later stays in place.
void RemoveHandler() {
    if (state.myQZRLogHandler && Base::Log::CurrentHandler() == state.myQZRLogHandler)
        Base::Log::SetHandler(state.savedLogHandler);
    state.myQZRLogHandler.reset();
}

void Stop() {
    RemoveHandler();
    // After RemoveHandler, which needs the saved handler. Clearing hasStarted lets a later call
    // start afresh.
    state = {};
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Stop));

void EnsureStarted() {
    // The flag is set before Init runs, because Init reaches ReloadConfig, which calls this again
    // and would otherwise recurse without end.
    if (std::exchange(state.hasStarted, true))
        return;
    Base::Log::Info("[Logger] Logger constructor called");
    Init();
}

// From the runtime's start on, so that the run's file holds the whole of it and not only what follows the first line of
// the framework, and begins before the window waits for the desktop to show it, a wait that may never end.
AT_STARTUP(Engine::Runtime::onOpened.Add(&EnsureStarted));

// Does not look at enableLogger: messages go out either way, and the setting decides only which
// handler receives them.
void Write(Level level, std::string_view message, const Categories& categories, Source source) {
    EnsureStarted();
    Base::Log::Write(level, BuildMessage(message, categories, source.file_name()));
}

}  // namespace

void Log(std::string_view message, const Categories& categories, Source source) {
    Write(Level::Info, message, categories, source);
}

void Warning(std::string_view message, const Categories& categories, Source source) {
    Write(Level::Warning, message, categories, source);
}

void Error(std::string_view message, const Categories& categories, Source source) {
    Write(Level::Error, message, categories, source);
}

std::string BuildMessage(std::string_view message, const Categories& categories, std::string_view sourceFilePath) {
    // Up to the first dot, so that Shop.Offers.cpp speaks as Shop.
    const std::string_view file = sourceFilePath.substr(sourceFilePath.find_last_of("/\\") + 1);
    // A message "sold" from Shop.Offers.cpp with the category Net becomes "[Shop][Net] sold".
    std::string line = fmt::format("[{}]", file.substr(0, file.find('.')));
    for (const std::string& category : categories.names)
        line += fmt::format("[{}]", category);
    return fmt::format("{} {}", line, message);
}

void ReloadConfig() {
    EnsureStarted();
    const Base::Ref<LoggerConfig> config = LoggerConfig::HasAsset() ? LoggerConfig::Instance() : nullptr;
    // Without a config both settings are false.
    state.enableLogger = config && config->doEnableLogger;
    state.writeLogsInFile = config && config->doWriteLogsInFile;
    if (config) {
        Base::Log::Info("[Logger] config loaded");
    } else {
        Base::Log::Info("[Logger] config not found. Creating one with default values. (disabled) (Playmode only)");
        Base::Log::Info("[Logger] Consider creating a 'LoggerConfig' config file named 'LoggerConfig' under the "
                        "Resources folder to change that");
    }
    Base::Log::Info(Base::Format("[Logger] Config loaded - doEnableLogger : '{0}' and WriteLogsInFile : '{1}'",
                                 state.enableLogger, state.writeLogsInFile));
}

void OnEnableDisableLogger() {
    ReloadConfig();
    Base::Log::Info(Base::Format("Enable Logger : {0}", state.enableLogger));
    if (!state.enableLogger) {
        RemoveHandler();
        return;
    }
    // Installed only when there is none yet; a second installation would save our own handler as
    // the one to go back to.
    if (!state.myQZRLogHandler) {
        state.myQZRLogHandler = std::make_shared<QZRLogHandler>();
        state.savedLogHandler = Base::Log::SetHandler(state.myQZRLogHandler);
    }
    // Outside the condition, so that a reloaded config also reaches a handler already in place.
    state.myQZRLogHandler->SetWritesFile(state.writeLogsInFile);
}

void Init() {
    ReloadConfig();
    OnEnableDisableLogger();
}

// Null while the logger is disabled.
std::shared_ptr<QZRLogHandler> GetQZRHandler() {
    EnsureStarted();
    return state.myQZRLogHandler;
}

}  // namespace Logger

}  // namespace QZR
