#pragma once

#include "Base/Log.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Base::Files {
class AppendingFile;
}

namespace QZR {

// Stands before the handler that was in place when it was made. It keeps the latest lines with their categories, and
// can write each to the run's file in the state folder, after the wall clock's time: orbix.log, with the runs before
// it in orbix.1.log and so on. Any thread may call it.
class QZRLogHandler : public Base::Log::Handler {
public:
    static constexpr size_t kMaxStoredLogs = 10000;

    // How much of the earlier runs' logs stays on the disk.
    struct FileLimits {
        int keptRuns = 5;                    // this one among them
        size_t mostBytes = size_t{4} << 20;  // for each run; a line beyond it is not written
    };

    struct QZRLog {
        Base::Log::Level logType;
        std::string message;  // with parentheses for braces
        std::vector<std::string> categories;
    };

    struct Filters {
        std::set<std::string> KnownCategories;
        std::set<std::string> ShouldDisplayCategories;
        std::set<std::string> MutedCategories;
    };

    QZRLogHandler();
    explicit QZRLogHandler(FileLimits limits);
    ~QZRLogHandler() override;

    // The words in square brackets that a message begins with, or else "<No-Category>".
    static std::vector<std::string> ParseCategories(std::string_view message);

    void Write(Base::Log::Level level, std::string_view message) override;
    // Goes to the file and is passed on, but is not kept.
    void LogException(const std::exception& error, std::string_view context);
    // The run's file is begun as it is set, and the runs before moved along.
    void SetWritesFile(bool value);

    std::deque<QZRLog> Logs() const;
    void ClearAllLogs();
    // Passes on every kept line again.
    void RefreshScreen();

    // While filtering, a line is passed on only when one of its categories is displayed.
    void SetFiltersLogs(bool value);
    Filters CurrentFilters() const;
    void AddFilter(const std::string& category);
    void RemoveFilter(const std::string& category);
    // A muted category stays hidden and unknown until it is restored.
    void MuteFilter(const std::string& category);
    void MuteAllFilter();
    void RestoreFilter(const std::string& category);
    void RestoreAllFilters();

private:
    void WriteToFile(std::string_view line);
    // Makes way for this run's file, and says whether it could: what is left under that name is never written over.
    bool ShiftEarlierRuns();
    // Called once the file is written, before its first line.
    void OpenFile();
    void GiveUpFile(std::string_view reason);
    void Show(const QZRLog& log);

    mutable std::recursive_mutex mutex;
    std::shared_ptr<Base::Log::Handler> _defaultLogHandler;
    std::filesystem::path folder;
    FileLimits limits;
    bool writesFile = false;
    std::unique_ptr<Base::Files::AppendingFile> file;  // opened once the file is written
    bool hasGivenUpFile = false;                       // for the rest of the run
    size_t bytesWritten = 0;
    bool doFilterLogs = false;
    Filters filters;
    std::deque<QZRLog> _logs;
};

}  // namespace QZR
