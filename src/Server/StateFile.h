#pragma once

#include "Base/DateTime.h"
#include "Base/FolderLock.h"
#include "Server/Database.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Server {

// What the write-ahead log beside a database holds, read through its own checksums before SQLite opens it: SQLite would
// play the frames before the first that fails them, pass over the rest without a word, and then write over them.
struct LogReading {
    int64_t frames = 0;  // of the log's present generation, whole or not
    int64_t commits = 0;
    std::optional<std::string> damage;
};

LogReading ReadLog(const std::filesystem::path& log);

// The service's database, `server.db`, with the backups that stand in for it when it is damaged or missing. The folder
// is held for as long as the service runs, so a second one refuses to start on it. The file is read whole at the
// start, its log before it; either that is damaged (unreadable, empty, a folder) is moved aside under a numbered name.
// For a damaged database the newest backup whose structure is whole takes its place, and without one a new database is
// made. A stored file whose bytes alone fail their checksum costs no more than itself: a backup's whole copy mends it,
// or else it is dropped. A backup is taken at a start that finds the database changed since the newest whole one (or
// mends, restores or makes it), whenever a day has passed and at a stop that follows writes, and the last few whole
// ones are kept in `backups/`. No file of the folder is opened through a symbolic link: one in a file's place is moved
// aside as a damaged file is. Only failures that say nothing of the bytes, such as a folder that cannot be written,
// stop the start.
class StateFile {
public:
    StateFile(const std::filesystem::path& folder, Base::DateTime now);
    StateFile(const StateFile&) = delete;
    // Takes a backup of what was written since the last one, so that no later restore loses an answered write.
    ~StateFile();

    Database& Data() { return *database; }

    // After each request, outside its transaction: the day's backup when it is due, and the space that deletions
    // freed given back.
    void Upkeep(Base::DateTime now);

private:
    // A backup's size and the time it was last written, which tell whether it changed since it was read.
    struct Stamp {
        uintmax_t size = 0;
        std::filesystem::file_time_type written;

        bool operator==(const Stamp&) const = default;
    };
    enum class When { Always, Changed };

    void Open();
    bool SetDamagedLogAside();
    void Recover(const std::exception& damage);
    std::optional<std::filesystem::path> MoveAside() const;
    bool Restore(const std::filesystem::path& backup);
    bool MendStoredFiles();
    bool MendManifestEntries();
    std::optional<std::pair<std::string, std::filesystem::path>> WholeCopy(int64_t account, const std::string& tag);
    // The newest backup of which `holds` is true.
    std::optional<std::filesystem::path> NewestBackupThat(const std::function<bool(Database& backup)>& holds);
    void CheckAndBackUp();
    void BackUp(When when = When::Always);
    bool IsWholeBackup(const std::filesystem::path& backup);
    bool IsCopiedIn(const std::filesystem::path& backup);
    std::vector<std::filesystem::path> Backups() const;
    static std::optional<Stamp> StampOf(const std::filesystem::path& backup);

    std::filesystem::path folder;
    Base::FolderLock lock;
    std::filesystem::path file;
    std::optional<Database> database;
    int64_t lastBackup = 0;  // Unix seconds
    int64_t changesAtBackup = 0;
    std::map<std::filesystem::path, Stamp> wholeBackups;  // found whole, as they stood then
    bool isChangedByStart = false;                        // made, mended or restored
};

}  // namespace Server
