#pragma once

#include <initializer_list>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace QZR {

class QZRLogHandler;

// Log lines that say where they come from: Logger::Log("Saved", "Cloud") writes "[SaveManager][Cloud] Saved".
// The first one reads the LoggerConfig asset. For the main thread.
namespace Logger {

// None, one, or several in braces.
struct Categories {
    Categories() = default;
    Categories(const char* name) : names{name} {}
    Categories(std::string name) : names{std::move(name)} {}
    Categories(std::initializer_list<std::string> names) : names(names) {}

    std::vector<std::string> names;
};

using Source = std::source_location;

void Log(std::string_view message, const Categories& categories = {}, Source source = Source::current());
void Warning(std::string_view message, const Categories& categories = {}, Source source = Source::current());
void Error(std::string_view message, const Categories& categories = {}, Source source = Source::current());
std::string BuildMessage(std::string_view message, const Categories& categories, std::string_view sourceFilePath);

void ReloadConfig();
// Reads the configuration again, and puts the handler in or takes it out.
void OnEnableDisableLogger();
void Init();

// Null while the logger is not enabled.
std::shared_ptr<QZRLogHandler> GetQZRHandler();

}  // namespace Logger

}  // namespace QZR
