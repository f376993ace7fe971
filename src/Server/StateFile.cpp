#include "Server/StateFile.h"

#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Server/Schema.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <limits>

namespace Server {

namespace Files = Base::Files;
using std::filesystem::path;

namespace {

constexpr size_t kKeptBackups = 3;
constexpr int64_t kBackupSeconds = 86'400;
constexpr std::string_view kBackupPrefix = "server-";
constexpr std::string_view kBackupEnding = ".db";

// SQLite keeps the write-ahead log of "name" in "name-wal", and the log's index in "name-shm".
path Beside(const path& file, std::string_view ending) {
    return file.string() + std::string(ending);
}

// Whether anything stands under the name. A symbolic link counts as itself, wherever it leads.
bool IsThere(const path& entry) {
    return Files::Exists(entry) || Files::IsLink(entry);
}

// "server.db.damaged-N" with the first N that names nothing, so that no earlier copy is ever replaced.
path FreeDamagedName(const path& file) {
    for (int number = 1;; ++number) {
        const path candidate = fmt::format("{}.damaged-{}", file.string(), number);
        if (!IsThere(candidate) && !IsThere(Beside(candidate, "-wal")) && !IsThere(Beside(candidate, "-shm")))
            return candidate;
    }
}

// Where it went, with the log and the index beside it, which would otherwise be taken for those of the next file under
// its name. A damaged backup goes out of the rotation too, which would otherwise count it among the backups kept and
// push a whole one out for it.
path SetAside(const path& file) {
    const path aside = FreeDamagedName(file);
    Files::Rename(file, aside);
    for (const std::string_view ending : {"-wal", "-shm"}) {
        if (IsThere(Beside(file, ending)))
            Files::Rename(Beside(file, ending), Beside(aside, ending));
    }
    return aside;
}

// SQLite refuses to open a symbolic link in place of a database's log or of the log's index, and the database would
// never open again. Each is moved aside; the database then opens as of the checkpoint after its last answered write.
bool SetLinkedLogsAside(const path& database) {
    bool isFound = false;
    for (const std::string_view ending : {"-wal", "-shm"}) {
        const path linked = Beside(database, ending);
        if (!Files::IsLink(linked))
            continue;
        const path aside = FreeDamagedName(linked);
        Files::Rename(linked, aside);
        Base::Log::Error("[Server] {} is a symbolic link, which is never followed. It is kept as {}.", linked.string(),
                         aside.string());
        isFound = true;
    }
    return isFound;
}

std::optional<int64_t> BackupNumber(const path& backup) {
    const std::string name = backup.filename().string();
    if (!name.starts_with(kBackupPrefix) || !name.ends_with(kBackupEnding))
        return std::nullopt;
    const size_t digits = name.size() - kBackupPrefix.size() - kBackupEnding.size();
    return Base::TryParseLong(std::string_view(name).substr(kBackupPrefix.size(), digits));
}

bool BeginsAsDatabase(const path& file) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::array<char, kMagic.size()> start{};
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened says nothing of its bytes, and SQLite then tells why.
    if (!stream)
        return true;
    stream.read(start.data(), start.size());
    return std::string_view(start.data(), start.size()) == kMagic;
}

constexpr uint32_t kLogMagic = 0x377F0682;  // the low bit set when the sums read big-endian words
constexpr uint32_t kLogVersion = 3'007'000;
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;

uint32_t Word(std::string_view bytes, size_t at, bool isBigEndian = true) {
    const auto byte = [&](size_t index) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return isBigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                       : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

using LogSum = std::array<uint32_t, 2>;

// SQLite's sum over pairs of words, which each frame carries on from the one before it.
LogSum Sum(std::string_view bytes, bool isBigEndian, LogSum sum) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum[0] += Word(bytes, at, isBigEndian) + sum[1];
        sum[1] += Word(bytes, at + 4, isBigEndian) + sum[0];
    }
    return sum;
}

}  // namespace

LogReading ReadLog(const path& log) {
    std::ifstream stream(log, std::ios::binary);
    std::string header(kLogHeader, '\0');
    // Missing, emptied by a checkpoint, or cut short by a crash before its first frame: nothing that SQLite would play.
    if (!stream.read(header.data(), static_cast<std::streamsize>(header.size())))
        return {};
    LogReading reading;
    const bool isBigEndian = (Word(header, 0) & 1) != 0;
    const uint32_t pageSize = Word(header, 8);
    const bool isPageSize = pageSize >= 512 && pageSize <= 65'536 && std::has_single_bit(pageSize);
    LogSum sum = Sum(std::string_view(header).substr(0, 24), isBigEndian, {});
    const bool isHeaderWhole = (Word(header, 0) & ~1U) == kLogMagic && Word(header, 4) == kLogVersion && isPageSize &&
                               sum == LogSum{Word(header, 24), Word(header, 28)};
    if (!isHeaderWhole)
        reading.damage = "its header is damaged";
    if (!isPageSize)
        return reading;

    std::string frame(kFrameHeader + pageSize, '\0');
    // After a checkpoint SQLite begins the log again under new salts, writing over the frames of the earlier
    // generation. Where the header is damaged, the first frame, which always belongs to the present one, tells its
    // salts.
    std::string salts = header.substr(16, 8);
    bool isPastPresent = false;
    // A process killed while it wrote a frame over one of an earlier generation leaves the frame's header new and its
    // page old, and SQLite passes over such a tail as it does over any frames that no commit follows. So a frame that
    // fails its sums is damage only where a frame of the present generation follows it, or where it ends a commit that
    // others before it in the log may lean on: that commit may have been answered and checkpointed, and the older
    // frames played over it would mix two states of the database.
    std::optional<int64_t> unsummed;
    int64_t commitsBefore = 0;
    for (int64_t number = 1; stream.read(frame.data(), static_cast<std::streamsize>(frame.size())); ++number) {
        const std::string_view bytes(frame);
        if (number == 1 && !isHeaderWhole)
            salts = bytes.substr(8, 8);
        const LogSum next = Sum(bytes.substr(kFrameHeader), isBigEndian, Sum(bytes.substr(0, 8), isBigEndian, sum));
        const bool isSummed = next == LogSum{Word(bytes, 16), Word(bytes, 20)};
        const bool isPresent = bytes.substr(8, 8) == salts;
        if (!isPresent) {
            // Only a damaged salt makes a frame of an earlier generation carry on the sums.
            if (isSummed && !isPastPresent && !reading.damage)
                reading.damage = fmt::format("frame {} has lost the log's salt", number);
            isPastPresent = true;
            continue;
        }
        const bool isCommit = Word(bytes, 4) != 0;
        ++reading.frames;
        reading.commits += isCommit ? 1 : 0;
        if (reading.damage)
            continue;
        if (unsummed) {
            reading.damage = fmt::format("frame {} does not match its checksum", *unsummed);
        } else if (isPastPresent) {
            reading.damage = fmt::format("frame {} follows one of an earlier generation", number);
        } else if (!isSummed) {
            unsummed = number;
            if (isCommit && commitsBefore > 0)
                reading.damage = fmt::format("frame {} does not match its checksum", number);
        }
        commitsBefore += isCommit ? 1 : 0;
        sum = next;
    }
    return reading;
}

namespace {

// The checks of the file itself, before SQLite reads it. SQLite would take an empty or a very short file for a new
// database, and all that was in it would be lost without a word.
void CheckFile(const path& file) {
    if (Files::IsLink(file))
        throw DamageError("The server's database is a symbolic link, which is never followed.");
    if (Files::IsFolder(file))
        throw DamageError("The server's database is a folder.");
    if (Files::Exists(file) && std::filesystem::file_size(file) == 0)
        throw DamageError("The server's database is empty.");
    if (Files::Exists(file) && !BeginsAsDatabase(file))
        throw DamageError("The server's database does not begin as an SQLite file does.");
}

// A backup is always taken of a database that holds the schema, so one without the table that every player starts in is
// no backup: a file that SQLite took for a new database, say. A backup from before a table was added still serves, and
// the schema adds the table.
void CheckHoldsAccounts(Database& backup) {
    if (!backup.First("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'accounts'"))
        throw DamageError("The server's database holds no accounts table.");
}

struct StoredFile {
    int64_t row = 0;
    int64_t account = 0;
    std::string tag;
};

// The integrity check reads the structure only. A stored file is named by the MD5 of its bytes, so its name checks
// them. Read one at a time, as a file may take megabytes.
std::vector<StoredFile> DamagedStoredFiles(Database& database) {
    std::vector<StoredFile> damaged;
    if (!database.First("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'objects'"))
        return damaged;
    int64_t after = std::numeric_limits<int64_t>::min();
    while (const auto row = database.First(
               "SELECT rowid, account, tag, bytes FROM objects WHERE rowid > ? ORDER BY rowid LIMIT 1", {after})) {
        after = row->Integer(0);
        if (TagOf(row->Text(3)) != row->Text(2))
            damaged.push_back({row->Integer(0), row->Integer(1), row->Text(2)});
    }
    return damaged;
}

void CheckStoredFiles(Database& database) {
    if (!DamagedStoredFiles(database).empty())
        throw DamageError("The server's database is damaged: a stored file does not match its checksum.");
}

// What a backup must pass to stay in the rotation, and to take the database's place.
void CheckBackup(Database& backup) {
    CheckHoldsAccounts(backup);
    CheckStoredFiles(backup);
}

// What the game does about a file dropped from its player's cloud save, which takes a new manifest id.
constexpr std::string_view kListsTheRest =
    ", and the player's cloud save lists the rest: the game sees no cloud save and sends its own up, or sends the file "
    "again at its next commit.";

}  // namespace

// Nothing, for what is not there, and for a link, which no backup is.
std::optional<StateFile::Stamp> StateFile::StampOf(const path& backup) {
    if (Files::IsLink(backup))
        return std::nullopt;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(backup, error);
    if (error)
        return std::nullopt;
    const auto written = std::filesystem::last_write_time(backup, error);
    if (error)
        return std::nullopt;
    return Stamp{size, written};
}

StateFile::StateFile(const path& folder, Base::DateTime now)
    : folder(folder), lock(folder, "server", "state folder"), file(folder / "server.db") {
    // Its backups would be read and written where it leads.
    if (const path backups = folder / "backups"; Files::IsLink(backups)) {
        Base::Log::Error("[Server] The folder {} is a symbolic link, which is never followed. It is kept as {}, and "
                         "backups begin anew.",
                         backups.string(), SetAside(backups).string());
    }
    Open();
    lastBackup = now.ToUnixSeconds();
    // The database is whole, so a backup that cannot be written, say on a full disk, is no reason to serve nothing. A
    // copy of the newest backup would push a state out of the rotation for nothing.
    try {
        BackUp(isChangedByStart ? When::Always : When::Changed);
    } catch (const std::exception& error) {
        Base::Log::Error("[Server] No backup could be taken: {}", error.what());
    }
}

// Without it, what was answered since the last backup would be lost if the next start found the file damaged.
StateFile::~StateFile() {
    if (!database || database->Changes() == changesAtBackup)
        return;
    // No request waits on the stop, so every backup is read again.
    wholeBackups.clear();
    try {
        CheckAndBackUp();
    } catch (const std::exception& error) {
        Base::Log::Error("[Server] No backup could be taken at the stop: {}", error.what());
    }
}

void StateFile::Upkeep(Base::DateTime now) {
    const int64_t seconds = now.ToUnixSeconds();
    // A clock set back would otherwise hold the next backup off for as long.
    if (seconds < lastBackup || seconds - lastBackup >= kBackupSeconds) {
        // Looked for again the next day rather than at every request.
        lastBackup = seconds;
        CheckAndBackUp();
    }
    if (database->FreePages() > 0)
        database->Compact();
}

void StateFile::Open() {
    isChangedByStart = SetLinkedLogsAside(file);
    isChangedByStart = SetDamagedLogAside() || isChangedByStart;
    try {
        CheckFile(file);
        // A new database would take its place, and the backups taken of that at the next starts would push the whole
        // ones out.
        if (!IsThere(file) && !Backups().empty())
            throw DamageError("The server's database is missing.");
        isChangedByStart = !IsThere(file) || isChangedByStart;
        database.emplace(file, kSchema);
        isChangedByStart = MendStoredFiles() || isChangedByStart;
    } catch (const DamageError& damage) {
        database.reset();
        Recover(damage);
        isChangedByStart = true;
    }
}

// Each request that writes is checkpointed into the database before it is answered (Database), so what a crash leaves
// in the log alone is at most the request that it broke off, and the database without the log is whole.
bool StateFile::SetDamagedLogAside() {
    const path log = Beside(file, "-wal");
    const LogReading reading = ReadLog(log);
    if (!reading.damage)
        return false;
    const path aside = SetAside(log);
    Files::Delete(Beside(file, "-shm"));
    const auto counted = [](int64_t count, std::string_view noun) {
        return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
    };
    Base::Log::Error("[Server] The server's database log is damaged: {}. It is kept as {}, with the {} in {} that it "
                     "held, and the database opens as of the checkpoint after its last answered write.",
                     *reading.damage, aside.string(), counted(reading.commits, "commit"),
                     counted(reading.frames, "frame"));
    return true;
}

void StateFile::Recover(const std::exception& damage) {
    const std::optional<path> aside = MoveAside();
    const std::string kept = aside ? fmt::format(" It is kept as {}, and", aside->string()) : " And";
    std::vector<path> backups = Backups();
    for (auto backup = backups.rbegin(); backup != backups.rend(); ++backup) {
        if (Restore(*backup)) {
            Base::Log::Error("[Server] {}{} the backup {} takes its place.", damage.what(), kept,
                             backup->filename().string());
            MendStoredFiles();
            return;
        }
    }
    database.emplace(file, kSchema);
    Base::Log::Error("[Server] {}{} a new database is made, as there is no whole backup.", damage.what(), kept);
}

// Nothing, when the file is missing.
std::optional<path> StateFile::MoveAside() const {
    const path aside = FreeDamagedName(file);
    const bool isThere = IsThere(file);
    if (isThere)
        Files::Rename(file, aside);
    // A log left beside the new file would be played into it.
    if (IsThere(Beside(file, "-wal")))
        Files::Rename(Beside(file, "-wal"), Beside(aside, "-wal"));
    Files::Delete(Beside(file, "-shm"));
    return isThere ? std::optional(aside) : std::nullopt;
}

bool StateFile::Restore(const path& backup) {
    try {
        CheckFile(backup);
        Files::Copy(backup, file);
        // A stored file whose bytes alone fail their checksum costs no more than itself here too, rather than all that
        // was written since the backup before.
        database.emplace(file, kSchema, CheckHoldsAccounts);
        return true;
    } catch (const DamageError& damage) {
        database.reset();
        for (const char* ending : {"", "-wal", "-shm"})
            Files::Delete(Beside(file, ending));
        const path aside = SetAside(backup);
        Base::Log::Warning("[Server] The backup {} is damaged as well, and kept as {}: {}", backup.filename().string(),
                           aside.filename().string(), damage.what());
        return false;
    }
}

// A stored file is named by the MD5 of its bytes, so a copy that matches the name is the file itself, whatever else the
// backup that holds it has lost. Without one the file is dropped, as its player's cloud save would otherwise list a
// file that no download can serve, and the game would try it again and again. What else the database holds is whole.
bool StateFile::MendStoredFiles() {
    const std::vector<StoredFile> damagedFiles = DamagedStoredFiles(*database);
    for (const StoredFile& damaged : damagedFiles) {
        // The names that the player's cloud save gives it; none for an upload that no commit has named yet.
        std::string names;
        for (const Row& row : database->Run("SELECT name FROM files WHERE account = ? AND tag = ? ORDER BY rowid",
                                            {damaged.account, damaged.tag}))
            names += (names.empty() ? "" : ", ") + row.Text(0);
        const std::string what =
            fmt::format("The stored file {} of player {} does not match its checksum.",
                        names.empty() ? damaged.tag + " (an upload not committed)" : names, damaged.account);
        if (const auto copy = WholeCopy(damaged.account, damaged.tag)) {
            Transaction transaction(*database);
            database->Run("UPDATE objects SET bytes = ? WHERE rowid = ?", {copy->first, damaged.row});
            transaction.Commit();
            Base::Log::Error("[Server] {} It is mended from the backup {}.", what, copy->second.filename().string());
            continue;
        }
        Transaction transaction(*database);
        database->Run("DELETE FROM objects WHERE rowid = ?", {damaged.row});
        database->Run("DELETE FROM uploads WHERE account = ? AND tag = ?", {damaged.account, damaged.tag});
        database->Run("DELETE FROM files WHERE account = ? AND tag = ?", {damaged.account, damaged.tag});
        // A new manifest id, so that a game that polls takes the manifest without the file, and sends the file again.
        if (!names.empty())
            database->Run("UPDATE manifests SET revision = revision + 1 WHERE account = ?", {damaged.account});
        transaction.Commit();
        Base::Log::Error("[Server] {} No backup holds it whole, so it is dropped{}", what,
                         names.empty() ? "." : kListsTheRest);
    }
    const bool isEntryMended = MendManifestEntries();
    return !damagedFiles.empty() || isEntryMended;
}

// An entry of a player's cloud save names its stored file by its tag, and gives its size: one whose tag names no stored
// file, or whose size is not its file's, would refuse the game every check of the save before it sends the next, for
// good. A backup's whole copy of the file that the tag names mends it, or a backup's entry that gives the file's size
// under the same tag; else the entry is dropped.
bool StateFile::MendManifestEntries() {
    const std::vector<Row> entries = database->Run(
        "SELECT files.rowid, files.account, files.name, files.tag, files.size, coalesce(length(objects.bytes), -1) "
        "FROM files LEFT JOIN objects ON objects.account = files.account AND objects.tag = files.tag "
        "WHERE objects.rowid IS NULL OR length(objects.bytes) != files.size ORDER BY files.rowid");
    for (const Row& entry : entries) {
        const int64_t account = entry.Integer(1);
        const std::string& name = entry.Text(2);
        const std::string& tag = entry.Text(3);
        const int64_t size = entry.Integer(4);
        const int64_t stored = entry.Integer(5);
        const std::string what =
            stored < 0 ? fmt::format("The cloud save of player {} lists {} under a tag that names no stored file.",
                                     account, name)
                       : fmt::format("The cloud save of player {} lists {} with {} bytes, and the stored file that its "
                                     "tag names holds {}.",
                                     account, name, size, stored);
        // The stored file itself is whole by its tag, so a disagreeing size leaves the tag or the size in doubt: a
        // backup's entry that names the same tag with the file's size settles it.
        if (stored >= 0) {
            const auto backup = NewestBackupThat([&](Database& reading) {
                return reading
                    .First("SELECT 1 FROM files WHERE account = ? AND name = ? AND tag = ? AND size = ?",
                           {account, name, tag, stored})
                    .has_value();
            });
            if (backup) {
                Transaction transaction(*database);
                database->Run("UPDATE files SET size = ? WHERE rowid = ?", {stored, entry.Integer(0)});
                transaction.Commit();
                Base::Log::Error("[Server] {} It is mended from the backup {}.", what, backup->filename().string());
                continue;
            }
        }
        const auto copy = stored < 0 ? WholeCopy(account, tag) : std::nullopt;
        if (copy && std::ssize(copy->first) == size) {
            Transaction transaction(*database);
            // Another of the player's entries may have the same bytes, and have had them put back already.
            database->Run("INSERT INTO objects VALUES (?, ?, ?) ON CONFLICT DO NOTHING", {account, tag, copy->first});
            transaction.Commit();
            Base::Log::Error("[Server] {} It is mended from the backup {}.", what, copy->second.filename().string());
            continue;
        }
        Transaction transaction(*database);
        database->Run("DELETE FROM files WHERE rowid = ?", {entry.Integer(0)});
        database->Run("UPDATE manifests SET revision = revision + 1 WHERE account = ?", {account});
        transaction.Commit();
        Base::Log::Error("[Server] {} {}, so the entry is dropped{}", what,
                         stored < 0 ? "No backup holds that file whole"
                                    : "No backup tells whether its tag or its size is wrong",
                         kListsTheRest);
    }
    return !entries.empty();
}

// The bytes, and the backup that held them.
std::optional<std::pair<std::string, path>> StateFile::WholeCopy(int64_t account, const std::string& tag) {
    std::string bytes;
    const auto backup = NewestBackupThat([&](Database& reading) {
        const auto row = reading.First("SELECT bytes FROM objects WHERE account = ? AND tag = ?", {account, tag});
        if (!row || TagOf(row->Text(0)) != tag)
            return false;
        bytes = row->Text(0);
        return true;
    });
    return backup ? std::optional(std::pair(std::move(bytes), *backup)) : std::nullopt;
}

std::optional<path> StateFile::NewestBackupThat(const std::function<bool(Database& backup)>& holds) {
    std::vector<path> backups = Backups();
    for (auto backup = backups.rbegin(); backup != backups.rend(); ++backup) {
        // One that cannot serve is passed over here, and set aside by the next backup's checks.
        try {
            CheckFile(*backup);
            Database reading(*backup);
            if (holds(reading))
                return *backup;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// Damage to the structure that came while the service ran would otherwise be copied, and push the whole backups out:
// it is logged, and left for the next start to mend from them.
void StateFile::CheckAndBackUp() {
    database->Verify();
    MendStoredFiles();
    BackUp();
}

void StateFile::BackUp(When when) {
    const path backupFolder = folder / "backups";
    Files::MakeFolders(backupFolder);
    std::filesystem::permissions(backupFolder, std::filesystem::perms::owner_all);
    std::vector<path> backups = Backups();
    // A damaged one would be counted among those kept, and push a whole one out.
    std::erase_if(backups, [&](const path& backup) { return !IsWholeBackup(backup); });
    if (when == When::Changed && !backups.empty() && IsCopiedIn(backups.back())) {
        changesAtBackup = database->Changes();
        return;
    }
    // Past any that could not be set aside, whose name the new one would take.
    const std::vector<path> standing = Backups();
    const int64_t number = standing.empty() ? 1 : *BackupNumber(standing.back()) + 1;
    const path taken = backupFolder / fmt::format("{}{}{}", kBackupPrefix, number, kBackupEnding);
    database->CopyTo(taken);
    changesAtBackup = database->Changes();
    // A copy of a database that was just found whole.
    if (const auto stamp = StampOf(taken))
        wholeBackups[taken] = *stamp;
    for (size_t index = 0; index + kKeptBackups <= backups.size(); ++index) {
        Files::Delete(backups[index]);
        wholeBackups.erase(backups[index]);
    }
}

// Or else it is set aside, out of the rotation. A folder under a backup's name would also refuse that name to every
// later backup. One that was found whole and is not changed since is not read again: the day's backup is taken in a
// request's turn, and reading all of them whole each time would hold every request up for as long. What is damaged in
// place, with neither its size nor its time changed, is found at the stop or the next start.
bool StateFile::IsWholeBackup(const path& backup) {
    const std::optional<Stamp> stamp = StampOf(backup);
    if (const auto known = wholeBackups.find(backup); known != wholeBackups.end() && stamp == known->second)
        return true;
    wholeBackups.erase(backup);
    if (Files::IsFolder(backup) && !Files::IsLink(backup)) {
        const path aside = SetAside(backup);
        Base::Log::Error("[Server] The backup {} is a folder. It is kept as {}, and backups go on.",
                         backup.filename().string(), aside.filename().string());
        return false;
    }
    try {
        SetLinkedLogsAside(backup);
        CheckFile(backup);
        {
            Database reading(backup);
            reading.Verify(CheckBackup);
        }
        if (stamp)
            wholeBackups[backup] = *stamp;
        return true;
    } catch (const Files::DiskFullError& full) {
        // Which would set every backup aside at once, though each serves again once there is room.
        Base::Log::Error("[Server] The backup {} cannot be read for now, and is left where it is, out of the backups "
                         "kept: {}",
                         backup.filename().string(), full.what());
        return false;
    } catch (const std::exception& failure) {
        // One that cannot be opened or read, for whatever reason, can restore nothing either.
        const std::string_view state = dynamic_cast<const DamageError*>(&failure) ? "is damaged" : "cannot be read";
        try {
            const path aside = SetAside(backup);
            Base::Log::Error("[Server] The backup {} {}, and kept as {}, out of the rotation: {}",
                             backup.filename().string(), state, aside.filename().string(), failure.what());
        } catch (const std::exception& error) {
            Base::Log::Error("[Server] The backup {} {}, and is left out of the backups kept: {} {}",
                             backup.filename().string(), state, failure.what(), error.what());
        }
        return false;
    }
}

// Whether the database holds what the backup does, as it does when nothing was written since that was taken.
bool StateFile::IsCopiedIn(const path& backup) {
    try {
        return Database(backup).Digest() == database->Digest();
    } catch (const std::exception&) {
        return false;
    }
}

// Oldest first.
std::vector<path> StateFile::Backups() const {
    std::vector<path> backups;
    for (const auto& entries : {Files::ListFiles(folder / "backups"), Files::ListFolders(folder / "backups")}) {
        for (const path& entry : entries) {
            if (BackupNumber(entry))
                backups.push_back(entry);
        }
    }
    std::ranges::sort(backups, {}, [](const path& backup) { return *BackupNumber(backup); });
    return backups;
}

}  // namespace Server
