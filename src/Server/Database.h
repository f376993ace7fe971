#pragma once

#include "Base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

// The text of a statement. Only a constant converts to it, so a value can reach SQL only as a parameter.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

struct Row {
    int64_t Integer(size_t column) const { return std::get<int64_t>(cells.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(cells.at(column)); }

    std::vector<std::variant<int64_t, std::string>> cells;
};

// What is thrown for a file that is not a whole database. Any other failure, such as a file that another process
// holds or a full disk, is a FileError and says nothing of the bytes.
struct DamageError : Base::FileError {
    using FileError::FileError;
};

// An SQLite file that only the user may read, for one thread at a time. Whatever fails throws. Texts are bound as
// blobs, so any bytes come back as they went in.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    using Inspection = std::function<void(Database&)>;

    // Reads the whole file through SQLite's integrity check and `inspect`, which throws DamageError for what it finds
    // wrong, before anything is written to it; then runs `schema`, which may hold several statements.
    Database(const std::filesystem::path& file, Sql schema, const Inspection& inspect = {});
    // Opens a file that exists, such as a backup, to be read as it is: nothing is checked or written, and nothing is
    // left beside it once it is closed.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});

    // Reads the whole database through SQLite's integrity check and `inspect`, as the constructor does. Not inside a
    // transaction.
    void Verify(const Inspection& inspect = {});
    // Writes a consistent copy of the whole database, as of the last commit, in place of `file`: whatever happens,
    // `file` is the old copy or the new one. Not inside a transaction.
    void CopyTo(const std::filesystem::path& file);
    // A digest of all that the database holds, its schema and each row of each table in order: the same for a copy that
    // CopyTo made, whatever its pages and its header hold besides. Not inside a transaction.
    std::string Digest();
    // The rows that this connection has inserted, changed or deleted since it was opened.
    int64_t Changes() const;
    // The pages that deletions have freed and the file still holds.
    int64_t FreePages();
    // Gives the free pages back to the file system and moves the write-ahead log into the file, emptying it.
    // Not inside a transaction.
    void Compact();

private:
    friend class Transaction;

    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

// Takes back all that was written in its life, unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
};

}  // namespace Server
