#pragma once

#include <cstdint>
#include <filesystem>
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

// An SQLite file that only the user may read, for one thread at a time. Whatever fails throws. Texts are bound as
// blobs, so any bytes come back as they went in.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // Runs `schema`, which may hold several statements, at every opening.
    Database(const std::filesystem::path& file, Sql schema);

    std::vector<Row> Run(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});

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
