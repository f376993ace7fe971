#include "QZR/Logging/QZRLogHandler.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Time.h"

#include <algorithm>

namespace QZR {

using Base::Log::Level;

QZRLogHandler::QZRLogHandler()
    : _defaultLogHandler(Base::Log::CurrentHandler()),
      file(Engine::Application::StateFolder() / Base::Format("logs_{0:yyyy_MM_dd}.txt", Engine::Time::Now())) {}

QZRLogHandler::~QZRLogHandler() {
    Base::Log::Info("Destroying LogHandler");
}

std::vector<std::string> QZRLogHandler::ParseCategories(std::string_view message) {
    constexpr size_t kReach = 10;
    std::vector<std::string> categories;
    while (true) {
        const size_t open = message.find('[');
        const size_t close = message.find(']', open);
        if (open >= kReach || close == message.npos)
            break;
        categories.emplace_back(message.substr(open + 1, close - open - 1));
        message = Base::Trim(message.substr(close + 1));
    }
    if (categories.empty())
        categories.emplace_back("<No-Category>");
    return categories;
}

void QZRLogHandler::Write(Level level, std::string_view message) {
    QZRLog log{level, std::string(message), ParseCategories(message)};
    std::ranges::replace(log.message, '{', '(');
    std::ranges::replace(log.message, '}', ')');

    const std::scoped_lock lock(mutex);
    WriteToFile(message);
    for (const std::string& category : log.categories) {
        if (!category.empty() && !filters.MutedCategories.contains(category) &&
            filters.KnownCategories.insert(category).second)
            filters.ShouldDisplayCategories.insert(category);
    }
    _logs.push_back(log);
    // The very first line always stays.
    if (_logs.size() > kMaxStoredLogs)
        _logs.erase(_logs.begin() + 1);
    Show(log);
}

void QZRLogHandler::LogException(const std::exception& error, std::string_view context) {
    const std::scoped_lock lock(mutex);
    WriteToFile(fmt::format("[Exception] {} - {}", error.what(), context));
    _defaultLogHandler->Write(Level::Error, fmt::format("{}: {}", context, error.what()));
}

void QZRLogHandler::SetWritesFile(bool value) {
    const std::scoped_lock lock(mutex);
    writesFile = value;
}

std::deque<QZRLogHandler::QZRLog> QZRLogHandler::Logs() const {
    const std::scoped_lock lock(mutex);
    return _logs;
}

void QZRLogHandler::ClearAllLogs() {
    const std::scoped_lock lock(mutex);
    _logs.clear();
}

void QZRLogHandler::RefreshScreen() {
    const std::scoped_lock lock(mutex);
    for (const QZRLog& log : _logs)
        Show(log);
}

void QZRLogHandler::SetFiltersLogs(bool value) {
    const std::scoped_lock lock(mutex);
    doFilterLogs = value;
}

QZRLogHandler::Filters QZRLogHandler::CurrentFilters() const {
    const std::scoped_lock lock(mutex);
    return filters;
}

void QZRLogHandler::AddFilter(const std::string& category) {
    const std::scoped_lock lock(mutex);
    if (filters.KnownCategories.contains(category))
        filters.ShouldDisplayCategories.insert(category);
}

void QZRLogHandler::RemoveFilter(const std::string& category) {
    const std::scoped_lock lock(mutex);
    filters.ShouldDisplayCategories.erase(category);
}

void QZRLogHandler::MuteFilter(const std::string& category) {
    const std::scoped_lock lock(mutex);
    filters.MutedCategories.insert(category);
    filters.ShouldDisplayCategories.erase(category);
    filters.KnownCategories.erase(category);
}

void QZRLogHandler::MuteAllFilter() {
    for (const std::string& category : CurrentFilters().KnownCategories)
        MuteFilter(category);
}

void QZRLogHandler::RestoreFilter(const std::string& category) {
    const std::scoped_lock lock(mutex);
    filters.ShouldDisplayCategories.insert(category);
    filters.KnownCategories.insert(category);
    filters.MutedCategories.erase(category);
}

void QZRLogHandler::RestoreAllFilters() {
    for (const std::string& category : CurrentFilters().MutedCategories)
        RestoreFilter(category);
}

void QZRLogHandler::WriteToFile(std::string_view line) {
    if (!writesFile)
        return;
    try {
        Base::Files::Append(file, fmt::format("{}\n", line));
    } catch (const Base::FileError& error) {
        writesFile = false;
        _defaultLogHandler->Write(Level::Warning, fmt::format("The log file is given up: {}", error.what()));
    }
}

void QZRLogHandler::Show(const QZRLog& log) {
    const auto isDisplayed = [this](const std::string& name) { return filters.ShouldDisplayCategories.contains(name); };
    if (!doFilterLogs || std::ranges::any_of(log.categories, isDisplayed))
        _defaultLogHandler->Write(log.logType, log.message);
}

}  // namespace QZR
