#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnhold::server {

/// SQL text. It can only be made from a literal, so outside input reaches the database as a bound parameter or not at
/// all.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

/// The rows of a running query. One query text can be open only once at a time.
class Rows final {
public:
    explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
    Rows(Rows&& other) noexcept;
    ~Rows();

    /// Steps to the next row; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    int Int(int column) const { return static_cast<int>(Integer(column)); }
    std::string Text(int column) const;

private:
    friend class Database;
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    sqlite3_stmt* _statement;
};

/// One SQLite connection with cached statements. Not thread-safe; failures throw `std::runtime_error`.
class Database final {
public:
    /// Opens the file, creating it and its tables when needed. With `mayWorkInMemory`, a file that cannot be opened
    /// for writing, as on a full disk, is copied into memory, and written back as soon as a transaction finds room for
    /// it, or at the latest when the database closes.
    explicit Database(const std::filesystem::path& file, bool mayWorkInMemory = false);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Starts a query; `parameters` are integers and texts.
    template <class... Parameters>
    Rows Query(Sql sql, const Parameters&... parameters) {
        Rows rows(Prepare(sql));
        int index = 0;
        (rows.Bind(++index, parameters), ...);
        return rows;
    }

    /// Runs a statement and answers how many rows it changed.
    template <class... Parameters>
    int Execute(Sql sql, const Parameters&... parameters) {
        Query(sql, parameters...).Next();
        return ChangedRows();
    }

    /// The first column of the first row, or 0 without a row.
    template <class... Parameters>
    std::int64_t Scalar(Sql sql, const Parameters&... parameters) {
        Rows rows = Query(sql, parameters...);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    std::int64_t LastInsertedId() const;

    /// Runs `work` and commits what it changed; when it throws, nothing is changed.
    void Transact(const std::function<void()>& work);

    /// Inside `Transact`: keeps the changes so far, whatever becomes of the rest.
    void CommitSoFar();

private:
    void Open(const std::filesystem::path& file);
    void OpenCopyInMemory(const std::filesystem::path& file);
    /// Empty, or why the file could not be written.
    std::string TryToWriteBack();
    void ForgetStatements();
    static void Copy(sqlite3* from, sqlite3* to);
    sqlite3_stmt* Prepare(Sql sql);
    void RunScript(Sql sql);
    int ChangedRows() const;

    sqlite3* _connection = nullptr;
    std::map<const char*, sqlite3_stmt*> _statements;
    /// Set while the database works in memory.
    std::filesystem::path _writeBackFile;
    DateTime _nextWriteBack;
};

} // namespace tarnhold::server
