#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    /// Opens the file, creating it and its tables when needed.
    ///
    /// The game's own server must not keep the game from starting, so with `isTheGames`: a damaged file, or a folder
    /// in its place, is put aside for recovery and replaced by a new file that holds all rows that could still be
    /// read. A file that cannot be written, as on a full disk, is worked on as a copy in memory that answers what it
    /// holds but keeps no change, since a change confirmed in memory only would be lost with the process; every
    /// transaction tries the file again, and from the first that can write to it, the file is used as before.
    explicit Database(const std::filesystem::path& file, bool isTheGames = false);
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

    /// `Execute` for a change whose loss costs nothing but another try, such as a login ticket, which the next login
    /// replaces. While the database cannot be written, only such changes are made.
    template <class... Parameters>
    int ExecuteLosable(Sql sql, const Parameters&... parameters) {
        const int changed = Execute(sql, parameters...);
        _losableChanges += changed;
        return changed;
    }

    /// The first column of the first row, or 0 without a row.
    template <class... Parameters>
    std::int64_t Scalar(Sql sql, const Parameters&... parameters) {
        Rows rows = Query(sql, parameters...);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    std::int64_t LastInsertedId() const;

    /// Runs `work` and commits what it changed; when it throws, nothing is changed. Throws, and changes nothing, when
    /// the change cannot be kept.
    void Transact(const std::function<void()>& work);

    /// Inside `Transact`: keeps the changes so far, whatever becomes of the rest.
    void CommitSoFar();

    /// Whether the database works on a copy in memory, for want of a file that it can write.
    bool IsInMemory() const { return !_unwritableFile.empty(); }

    /// Where a damaged file was put aside when the database opened; empty when none was.
    const std::filesystem::path& DamagedFile() const { return _damagedFile; }
    /// The tables of which rows of the damaged file could not be read, so that the new file lacks them.
    const std::vector<std::string>& TablesWithLostRows() const { return _tablesWithLostRows; }
    /// Whether a lost row is one that the player would miss, such as moonstones or a purchase.
    bool HasLostPlayersRecords() const;

private:
    void Open(const std::filesystem::path& file, bool checksIntegrity);
    void OpenCopyInMemory(const std::filesystem::path& file);
    /// Puts the damaged file aside and opens a new one with what can be read of it.
    void Recover(const std::filesystem::path& file, const std::string& damage);
    /// Copies the readable rows of the damaged file, which is attached as "damaged".
    void CopyReadableRows();
    void NoteLoss(std::string_view table);
    void NoteLossOfAll();
    /// Goes back from memory to the file once it can be written, or to a new one if it is damaged.
    void TryToReturnToFile();
    void RecoverInPlaceOfMemory(const std::string& damage);
    /// Throws when the changes of the running transaction cannot be kept.
    void RefuseWhatCannotBeKept();
    void ForgetStatements();
    static void Copy(sqlite3* from, sqlite3* to);
    sqlite3_stmt* Prepare(Sql sql);
    void RunScript(Sql sql);
    int ChangedRows() const;

    sqlite3* _connection = nullptr;
    std::map<const char*, sqlite3_stmt*> _statements;
    /// Set while the database works in memory, with the reason.
    std::filesystem::path _unwritableFile;
    std::string _whyUnwritable;
    /// Changes of the running transaction, and those of them that may be lost.
    int _changesBefore = 0;
    int _losableChanges = 0;
    std::filesystem::path _damagedFile;
    /// Set while a damaged file stays in its place for want of room for a new one, with what is wrong with it.
    std::string _damageToRecover;
    std::vector<std::string> _tablesWithLostRows;
};

} // namespace tarnhold::server
