#include "Server/StateFile.h"

#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Server/Schema.h"

#include <algorithm>
#include <array>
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

// "server.db.damaged-N" with the first N that names nothing, so that no earlier copy is ever replaced.
path FreeDamagedName(const path& file) {
    for (int number = 1;; ++number) {
        const path candidate = fmt::format("{}.damaged-{}", file.string(), number);
        if (!Files::Exists(candidate) && !Files::Exists(Beside(candidate, "-wal")))
            return candidate;
    }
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

// The integrity check reads the structure only. A stored file is named by the MD5 of its bytes, so its name checks
// them.
void CheckStoredFiles(Database& database) {
    if (!database.First("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'objects'"))
        return;
    int64_t after = std::numeric_limits<int64_t>::min();
    while (const auto row = database.First(
               "SELECT rowid, tag, bytes FROM objects WHERE rowid > ? ORDER BY rowid LIMIT 1", {after})) {
        after = row->Integer(0);
        if (Base::Hashes::ToHex(Base::Hashes::Md5(row->Text(2)), Base::Hashes::LetterCase::Upper) != row->Text(1))
            throw DamageError("The server's database is damaged: a stored file does not match its checksum.");
    }
}

}  // namespace

StateFile::StateFile(const path& folder, Base::DateTime now) : folder(folder), file(folder / "server.db") {
    Open();
    // The database is whole, so a backup that cannot be written, say on a full disk, is no reason to serve nothing.
    try {
        BackUp(now);
    } catch (const std::exception& error) {
        Base::Log::Error("[Server] No backup could be taken: {}", error.what());
    }
}

void StateFile::Upkeep(Base::DateTime now) {
    const int64_t seconds = now.ToUnixSeconds();
    // A clock set back would otherwise hold the next backup off for as long.
    if (seconds < lastBackup || seconds - lastBackup >= kBackupSeconds) {
        // Damage that came since the start would otherwise be copied, and push the whole backups out. It is left for
        // the next start to mend, and looked for again the next day rather than at every request.
        lastBackup = seconds;
        database->Verify(CheckStoredFiles);
        BackUp(now);
    }
    if (database->FreePages() > 0)
        database->Compact();
}

void StateFile::Open() {
    try {
        // SQLite would take an empty or a very short file for a new database, and all that was in it would be lost
        // without a word.
        if (Files::IsFolder(file))
            throw DamageError("The server's database is a folder.");
        // A new database would take its place, and the backups taken of that at the next starts would push the whole
        // ones out.
        if (!Files::Exists(file) && !Backups().empty())
            throw DamageError("The server's database is missing.");
        if (Files::Exists(file) && std::filesystem::file_size(file) == 0)
            throw DamageError("The server's database is empty.");
        if (Files::Exists(file) && !BeginsAsDatabase(file))
            throw DamageError("The server's database does not begin as an SQLite file does.");
        database.emplace(file, kSchema, CheckStoredFiles);
    } catch (const DamageError& damage) {
        database.reset();
        Recover(damage);
    }
}

void StateFile::Recover(const std::exception& damage) {
    const std::optional<path> aside = MoveAside();
    const std::string kept = aside ? fmt::format(" It is kept as {}, and", aside->string()) : " And";
    std::vector<path> backups = Backups();
    for (auto backup = backups.rbegin(); backup != backups.rend(); ++backup) {
        if (Restore(*backup)) {
            Base::Log::Error("[Server] {}{} the backup {} takes its place.", damage.what(), kept,
                             backup->filename().string());
            return;
        }
    }
    database.emplace(file, kSchema);
    Base::Log::Error("[Server] {}{} a new database is made, as there is no whole backup.", damage.what(), kept);
}

// Nothing, when the file is missing.
std::optional<path> StateFile::MoveAside() const {
    const path aside = FreeDamagedName(file);
    const bool isThere = Files::Exists(file);
    if (isThere)
        Files::Rename(file, aside);
    // A log left beside the new file would be played into it.
    if (Files::Exists(Beside(file, "-wal")))
        Files::Rename(Beside(file, "-wal"), Beside(aside, "-wal"));
    Files::Delete(Beside(file, "-shm"));
    return isThere ? std::optional(aside) : std::nullopt;
}

bool StateFile::Restore(const path& backup) {
    try {
        Files::Copy(backup, file);
        database.emplace(file, kSchema, CheckStoredFiles);
        return true;
    } catch (const DamageError& damage) {
        database.reset();
        Base::Log::Warning("[Server] The backup {} is damaged as well: {}", backup.filename().string(), damage.what());
        for (const char* ending : {"", "-wal", "-shm"})
            Files::Delete(Beside(file, ending));
        return false;
    }
}

void StateFile::BackUp(Base::DateTime now) {
    lastBackup = now.ToUnixSeconds();
    const std::vector<path> backups = Backups();
    const int64_t number = backups.empty() ? 1 : *BackupNumber(backups.back()) + 1;
    const path backupFolder = folder / "backups";
    Files::MakeFolders(backupFolder);
    std::filesystem::permissions(backupFolder, std::filesystem::perms::owner_all);
    database->CopyTo(backupFolder / fmt::format("{}{}{}", kBackupPrefix, number, kBackupEnding));
    for (size_t index = 0; index + kKeptBackups <= backups.size(); ++index)
        Files::Delete(backups[index]);
}

// Oldest first.
std::vector<path> StateFile::Backups() const {
    std::vector<path> backups;
    for (const path& entry : Files::ListFiles(folder / "backups")) {
        if (BackupNumber(entry))
            backups.push_back(entry);
    }
    std::ranges::sort(backups, {}, [](const path& backup) { return *BackupNumber(backup); });
    return backups;
}

}  // namespace Server
