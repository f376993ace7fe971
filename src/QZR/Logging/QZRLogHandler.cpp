#include "QZR/Logging/QZRLogHandler.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Time.h"

#include <algorithm>
#include <utility>

namespace QZR {

using Base::Log::Level;

namespace {

std::filesystem::path RunFile(const std::filesystem::path& folder, int runsBefore) {
    return folder / (runsBefore == 0 ? std::string("orbix.log") : fmt::format("orbix.{}.log", runsBefore));
}

}  // namespace

QZRLogHandler::QZRLogHandler() : QZRLogHandler(FileLimits{}) {}

QZRLogHandler::QZRLogHandler(FileLimits limits)
    : _defaultLogHandler(Base::Log::CurrentHandler()), folder(Engine::Application::StateFolder()), limits(limits) {}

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
    // The run's file is begun at once, and the runs before moved along: a run that hangs before its first line still
    // leaves its own file, and not the one of the run before under its name.
    if (writesFile && !file && !hasGivenUpFile)
        OpenFile();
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

bool QZRLogHandler::ShiftEarlierRuns() {
    std::error_code ignored;  // a run that is not there leaves a gap, which the next shift closes
    std::filesystem::remove(RunFile(folder, limits.keptRuns - 1), ignored);
    for (int run = limits.keptRuns - 1; run > 0; --run)
        std::filesystem::rename(RunFile(folder, run - 1), RunFile(folder, run), ignored);
    // A symbolic link counts as itself, not as what it points to.
    return !std::filesystem::exists(std::filesystem::symlink_status(RunFile(folder, 0), ignored));
}

// The run's file is made anew, so that nothing that stood under its name, nor what a link there points to, is written
// over. It is kept open and written past the fault hook of Base::Files, which counts the storage tests' operations.
void QZRLogHandler::OpenFile() {
    using Base::Files::AppendingFile;
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be made
    std::filesystem::create_directories(folder, ignored);
    if (!ShiftEarlierRuns()) {
        GiveUpFile(fmt::format("{} cannot be moved aside to make way for it, and is not written over.",
                               RunFile(folder, 0).string()));
        return;
    }
    try {
        file = std::make_unique<AppendingFile>(RunFile(folder, 0), AppendingFile::Opening::New,
                                               AppendingFile::Faults::NotAsked);
    } catch (const Base::FileError& error) {
        GiveUpFile(error.what());
    }
}

void QZRLogHandler::GiveUpFile(std::string_view reason) {
    file.reset();
    hasGivenUpFile = true;
    _defaultLogHandler->Write(Level::Warning,
                              fmt::format("[Logger] This run's log has no file from here on. {}", reason));
}

void QZRLogHandler::WriteToFile(std::string_view line) {
    if (!writesFile || hasGivenUpFile || bytesWritten >= limits.mostBytes)
        return;
    if (!file) {
        OpenFile();
        if (!file)
            return;
    }
    // The wall clock, which is what a reader of the file needs; the play driver's --now sets it. Each line of a message
    // that has several begins with it too.
    const std::string time = Engine::Time::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
    std::string text = fmt::format("{} {}\n", time, Base::Replace(line, "\n", fmt::format("\n{} ", time)));
    if (bytesWritten + text.size() > limits.mostBytes) {
        // Said once, so that whoever reads it knows why the log ends.
        text = fmt::format("{} [Logger] The log stops here, at its bound of {} bytes for a run.\n", time,
                           limits.mostBytes);
        bytesWritten = limits.mostBytes;
    } else {
        bytesWritten += text.size();
    }
    // Written at once, so that the lines before a crash are in the file.
    try {
        file->Write(text);
    } catch (const Base::FileError& error) {
        GiveUpFile(error.what());
    }
}

void QZRLogHandler::Show(const QZRLog& log) {
    const auto isDisplayed = [this](const std::string& name) { return filters.ShouldDisplayCategories.contains(name); };
    if (!doFilterLogs || std::ranges::any_of(log.categories, isDisplayed))
        _defaultLogHandler->Write(log.logType, log.message);
}

}  // namespace QZR
