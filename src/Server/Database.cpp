#include "Server/Database.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Text.h"

#include <sqlite3.h>

#include <cerrno>

namespace Server {

namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int64_t kIncrementalVacuum = 2;

// A symbolic link in the file's place is never followed, so that nothing outside the folder is read or written, nor a
// log made beside what the link points to. SQLite opens the log and its index without following links either.
constexpr int kNoLinks = SQLITE_OPEN_NOFOLLOW;

// The name to give SQLite, which refuses one that passes through a link anywhere on its way: only the file itself is
// the folder's, and the way to the folder (a home or a disk reached through a link, say) is the user's to choose.
std::string NameToOpen(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(file, error).parent_path(), error);
    return error ? file.string() : (folder / file.filename()).string();
}

[[noreturn]] void Fail(int result, sqlite3* connection) {
    const int primary = result & 0xFF;
    const char* message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamageError("The server's database is damaged: {}.", message);
    // Says nothing of the file, as when the index that a reader needs beside it cannot be made.
    if (const int error = connection ? sqlite3_system_errno(connection) : 0;
        primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG) {
        throw Base::Files::DiskFullError("The server's database failed: {}, as there is no room to write.", message);
    }
    throw Base::FileError("The server's database failed: {}.", message);
}

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view bytes) {
    // A null pointer would bind NULL.
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
            continue;
        }
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.cells.emplace_back(std::string(bytes, bytes + sqlite3_column_bytes(statement, column)));
    }
    return row;
}

void WriteBackup(sqlite3* source, const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(NameToOpen(file).c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoLinks, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(opened, sqlite3_close);
    if (result != SQLITE_OK)
        Fail(result, opened);
    Base::Files::MakePrivate(file);
    sqlite3_backup* backup = sqlite3_backup_init(opened, "main", source, "main");
    if (!backup)
        Fail(sqlite3_errcode(opened), opened);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        Fail(stepped, opened);
    if (finished != SQLITE_OK)
        Fail(finished, opened);
}

}  // namespace

Database::Database(const std::filesystem::path& file, Sql schema, const Inspection& inspect)
    : connection(nullptr, sqlite3_close) {
    Base::Files::MakeFolders(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(NameToOpen(file).c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoLinks, nullptr);
    connection.reset(opened);
    Check(result);
    // Before the journal is made, which takes the same permissions.
    Base::Files::MakePrivate(file);

    Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    Verify(inspect);

    // Only a file without tables takes this; an older one is rebuilt below.
    Run("PRAGMA auto_vacuum = INCREMENTAL");
    // NORMAL syncs nothing at a commit, but the checkpoint that follows each write below syncs the log and then the
    // database before the request is answered. FULL would only add a third sync to every write: a kill loses no
    // commit either way, as what was written to the log is the kernel's from then on.
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    // Each commit that wrote is checkpointed before it returns, so an answered write lives in the log alone only until
    // then: a log that is damaged later costs nothing when it is set aside.
    Run("PRAGMA wal_autocheckpoint = 1");
    // The log is cut back to 1 MiB after a checkpoint, rather than keeping the largest size it ever reached.
    Run("PRAGMA journal_size_limit = 1048576");
    Transaction transaction(*this);
    Check(sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr));
    transaction.Commit();
    if (First("PRAGMA auto_vacuum")->Integer(0) != kIncrementalVacuum)
        Run("VACUUM");
}

// Read-write, as a connection that may only read a database in WAL mode would need its index to be there already;
// SQLite removes the log and the index that it makes when the connection closes.
Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(NameToOpen(file).c_str(), &opened, SQLITE_OPEN_READWRITE | kNoLinks, nullptr);
    connection.reset(opened);
    Check(result);
    Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
}

std::vector<Row> Database::Run(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

std::optional<Row> Database::First(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void Database::Verify(const Inspection& inspect) {
    const std::vector<Row> problems = Run("PRAGMA integrity_check");
    if (const std::string verdict = problems.empty() ? "" : problems.front().Text(0); verdict != "ok")
        throw DamageError("The server's database is damaged: {}.", verdict);
    if (inspect)
        inspect(*this);
}

void Database::CopyTo(const std::filesystem::path& file) {
    const std::filesystem::path temporary = file.string() + ".new";
    try {
        Base::Files::Delete(temporary);
        WriteBackup(connection.get(), temporary);
        Base::Files::Rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

std::string Database::Digest() {
    std::string digest;
    // Each cell with its type and its length, so that no two different rows read alike.
    const auto add = [&](const Row& row) {
        std::string bytes = digest;
        for (const auto& cell : row.cells) {
            if (const auto* number = std::get_if<int64_t>(&cell))
                bytes += fmt::format("i{};", *number);
            else
                bytes += fmt::format("b{}:", std::get<std::string>(cell).size()) + std::get<std::string>(cell);
        }
        digest = Base::Hashes::Sha256(bytes);
    };
    for (const Row& entry : Run("SELECT type, name, coalesce(sql, '') FROM sqlite_schema ORDER BY type, name"))
        add(entry);
    for (const Row& table : Run("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        // Row by row, as a table may hold megabytes. The name is the schema's own.
        const std::string sql =
            fmt::format("SELECT * FROM \"{}\" ORDER BY rowid", Base::Replace(table.Text(0), "\"", "\"\""));
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            add(ReadRow(statement));
        Check(result);
    }
    return digest;
}

int64_t Database::Changes() const {
    return sqlite3_total_changes64(connection.get());
}

int64_t Database::FreePages() {
    return First("PRAGMA freelist_count")->Integer(0);
}

void Database::Compact() {
    Run("PRAGMA incremental_vacuum");
    Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        Fail(result, connection.get());
}

Transaction::Transaction(Database& database) : database(database) {
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(database.connection.get()))
        sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database.Run("COMMIT");
}

}  // namespace Server
