#include "Server/Database.h"

#include "Base/Errors.h"
#include "Base/Files.h"

#include <sqlite3.h>

namespace Server {

namespace {

constexpr int kBusyMilliseconds = 5000;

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

}  // namespace

Database::Database(const std::filesystem::path& file, Sql schema) : connection(nullptr, sqlite3_close) {
    Base::Files::MakeFolders(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    // Before the journal is made, which takes the same permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    Transaction transaction(*this);
    Check(sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr));
    transaction.Commit();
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

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Base::FileError("The server's database failed: {}.", sqlite3_errmsg(connection.get()));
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
