#include "server/Database.h"

#include "core/Log.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace tarnhold::server {
namespace {

/// How long to wait for another process, such as `tarnhold-server tag`, to finish its write.
constexpr int BusyTimeoutMilliseconds = 5000;

// Times are ticks of the UTC clock. A committed write-ahead log survives the death of the process.
constexpr Sql Schema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS players (
    id           INTEGER PRIMARY KEY,
    identifier   TEXT NOT NULL UNIQUE,
    created      INTEGER NOT NULL,
    display_name TEXT NOT NULL DEFAULT '',
    gems         INTEGER NOT NULL DEFAULT 0,
    away_wins    INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS credentials (
    kind   INTEGER NOT NULL,
    digest TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    PRIMARY KEY (kind, digest)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS credentials_by_player ON credentials (player);
CREATE TABLE IF NOT EXISTS tickets (
    digest  TEXT PRIMARY KEY,
    player  INTEGER NOT NULL REFERENCES players,
    expires INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tickets_by_player ON tickets (player);
CREATE TABLE IF NOT EXISTS spent_codes (digest TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS tags (
    player INTEGER NOT NULL REFERENCES players,
    tag    TEXT NOT NULL,
    PRIMARY KEY (player, tag)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS user_data (
    player INTEGER NOT NULL REFERENCES players,
    key    TEXT NOT NULL,
    value  TEXT NOT NULL,
    PRIMARY KEY (player, key)
);
-- An event's time is when it happened, as the device tells it, within bounds.
CREATE TABLE IF NOT EXISTS events (
    id       INTEGER PRIMARY KEY,
    player   INTEGER NOT NULL REFERENCES players,
    name     TEXT NOT NULL,
    body     TEXT NOT NULL,
    received INTEGER NOT NULL,
    time     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS inventory (
    player INTEGER NOT NULL REFERENCES players,
    item   TEXT NOT NULL,
    PRIMARY KEY (player, item)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS gem_changes (
    player     INTEGER NOT NULL REFERENCES players,
    id         TEXT NOT NULL,
    refundable INTEGER NOT NULL,
    PRIMARY KEY (player, id)
) WITHOUT ROWID;
-- What a subtraction put into the inventory, for its refund to take out again.
CREATE TABLE IF NOT EXISTS gem_change_items (
    player INTEGER NOT NULL REFERENCES players,
    id     TEXT NOT NULL,
    item   TEXT NOT NULL,
    PRIMARY KEY (player, id)
) WITHOUT ROWID;
-- Real-money orders by the client's id. An order asked after before it arrived is kept with no item, and never made;
-- given_up numbers those, each player's from 1, so that only the latest are kept.
CREATE TABLE IF NOT EXISTS purchases (
    player   INTEGER NOT NULL REFERENCES players,
    id       TEXT NOT NULL,
    item     TEXT NOT NULL,
    given_up INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, id)
) WITHOUT ROWID;
-- Each player's last claim of away wins, so that a claim sent again is answered alike and takes nothing more.
CREATE TABLE IF NOT EXISTS away_claims (
    player INTEGER PRIMARY KEY REFERENCES players,
    id     TEXT NOT NULL,
    wins   INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS redeemed_coupons (
    player INTEGER NOT NULL REFERENCES players,
    code   TEXT NOT NULL,
    PRIMARY KEY (player, code)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS castles (
    player       INTEGER PRIMARY KEY REFERENCES players,
    power        INTEGER NOT NULL,
    lot          INTEGER NOT NULL,
    win_streak   INTEGER NOT NULL,
    theme        INTEGER NOT NULL,
    avatar       INTEGER NOT NULL,
    level        INTEGER NOT NULL,
    display_name TEXT NOT NULL,
    json         TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS castles_by_power ON castles (power, lot);
CREATE TABLE IF NOT EXISTS matches (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    player   INTEGER NOT NULL REFERENCES players,
    opponent INTEGER NOT NULL,
    result   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS timers (
    player INTEGER NOT NULL REFERENCES players,
    key    INTEGER NOT NULL,
    time   INTEGER NOT NULL,
    PRIMARY KEY (player, key)
) WITHOUT ROWID;
)sql";

struct Table {
    std::string_view Name;
    /// Whether a player would miss a lost row: not the events, which only analysis reads, nor the tickets, which
    /// the next login replaces.
    bool IsThePlayers = true;
};

/// Our own tables, each before those that refer to it, and every one of the schema: a table left out here would be
/// emptied by a recovery without a word. The names are this list's, never a caller's.
constexpr Table Tables[] = {
    {"players"},   {"credentials"},   {"tickets", false},   {"spent_codes"}, {"tags"},
    {"user_data"}, {"events", false}, {"inventory"},        {"gem_changes"}, {"gem_change_items"},
    {"purchases"}, {"away_claims"},   {"redeemed_coupons"}, {"castles"},     {"matches"},
    {"timers"}};

/// How many names a damaged file may be put aside under, before the oldest is replaced.
constexpr int DamagedFileNames = 20;

class SqliteError final : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}
    int Code;
};

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    std::string message = std::string("Database error: ") + sqlite3_errmsg(connection);
    // "disk I/O error" alone would not tell a player that the disk is full.
    if (const int cause = sqlite3_system_errno(connection); cause != 0 && sqlite3_errcode(connection) == SQLITE_IOERR)
        message += " (" + std::generic_category().message(cause) + ")";
    throw SqliteError(sqlite3_errcode(connection), message);
}

/// Whether a file that would not open is damaged, rather than out of room or out of reach.
bool IsDamage(const std::filesystem::path& file) {
    try {
        throw;
    } catch (const SqliteError& error) {
        return error.Code == SQLITE_CORRUPT || error.Code == SQLITE_NOTADB || std::filesystem::is_directory(file);
    } catch (const std::exception&) {
        return std::filesystem::is_directory(file);
    }
}

/// What is wrong with the file of an open connection; empty when nothing is. The quick check reads every page, but
/// not every index entry: enough to find a page that is gone or overwritten. A page cut off the end reads as an
/// error of input, which is damage all the same.
std::string Damage(sqlite3* connection) {
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
        verdict = sqlite3_errmsg(connection);
    sqlite3_finalize(check);
    return verdict == "ok" ? "" : "Database error: " + verdict;
}

/// A free name beside the file, or the oldest of those taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::filesystem::path oldest;
    for (int number = 1; number <= DamagedFileNames; ++number) {
        std::filesystem::path aside = file;
        aside += number == 1 ? ".damaged" : ".damaged-" + std::to_string(number);
        std::error_code error;
        if (!std::filesystem::exists(aside, error)) return aside;
        if (oldest.empty() ||
            std::filesystem::last_write_time(aside, error) < std::filesystem::last_write_time(oldest, error))
            oldest = aside;
    }
    std::filesystem::remove_all(oldest);
    return oldest;
}

/// Moves the file and its write-ahead log, which may hold the latest of its rows, to `aside`.
void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file;
        std::filesystem::path to = aside;
        from += suffix;
        to += suffix;
        std::error_code error;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to);
    }
}

} // namespace

Rows::Rows(Rows&& other) noexcept : _statement(std::exchange(other._statement, nullptr)) {}

Rows::~Rows() {
    sqlite3_reset(_statement);
}

bool Rows::Next() {
    const int status = sqlite3_step(_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) ThrowLastError(sqlite3_db_handle(_statement));
    return status == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
}

void Rows::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) ThrowLastError(sqlite3_db_handle(_statement));
}

void Rows::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data(); // A null pointer would bind NULL.
    if (sqlite3_bind_text64(_statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        ThrowLastError(sqlite3_db_handle(_statement));
}

Database::Database(const std::filesystem::path& file, bool isTheGames) {
    try {
        Open(file, isTheGames);
    } catch (const std::exception& error) {
        ForgetStatements();
        sqlite3_close(std::exchange(_connection, nullptr));
        if (!isTheGames) throw std::runtime_error(file.string() + ": " + error.what());
        if (IsDamage(file)) {
            try {
                Recover(file, error.what());
                return;
            } catch (const std::exception& failure) {
                // Such as a folder that may not be renamed: the game plays on with what it can hold in memory.
                Log::Warning("The server's database {} is damaged, and cannot be put aside: {}", file.string(),
                             failure.what());
                ForgetStatements();
                sqlite3_close(std::exchange(_connection, nullptr));
                _damagedFile.clear();
                NoteLossOfAll();
                OpenCopyInMemory({});
                _unwritableFile = file;
                _whyUnwritable = failure.what();
                return;
            }
        }
        Log::Warning("The server keeps no change until it can write to {}: {}", file.string(), error.what());
        OpenCopyInMemory(file);
        _unwritableFile = file;
        _whyUnwritable = error.what();
    }
}

Database::~Database() {
    ForgetStatements();
    sqlite3_close(_connection);
}

void Database::Open(const std::filesystem::path& file, bool checksIntegrity) {
    if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) ThrowLastError(_connection);
    sqlite3_busy_timeout(_connection, BusyTimeoutMilliseconds);
    RunScript(Schema);
    if (!checksIntegrity) return;
    if (const std::string damage = Damage(_connection); !damage.empty()) throw SqliteError(SQLITE_CORRUPT, damage);
}

void Database::OpenCopyInMemory(const std::filesystem::path& file) {
    sqlite3* source = nullptr;
    try {
        // Exclusive locking reads the write-ahead log without its shared index, which a full disk has no room for.
        if (std::filesystem::exists(file)) {
            if (sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                ThrowLastError(source);
            if (sqlite3_exec(source, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
                ThrowLastError(source);
        }
        if (sqlite3_open(":memory:", &_connection) != SQLITE_OK) ThrowLastError(_connection);
        if (source) Copy(source, _connection);
        sqlite3_close(std::exchange(source, nullptr));
        RunScript(Schema);
    } catch (const std::exception& error) {
        sqlite3_close(source);
        sqlite3_close(std::exchange(_connection, nullptr));
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void Database::Recover(const std::filesystem::path& file, const std::string& damage) {
    _damagedFile = AsideName(file);
    MoveAside(file, _damagedFile);
    try {
        Open(file, false);
    } catch (const std::exception& error) {
        // With no room for a new file either, the damaged one stays where it is for the next start to recover.
        ForgetStatements();
        sqlite3_close(std::exchange(_connection, nullptr));
        MoveAside(_damagedFile, file);
        if (_damageToRecover.empty())
            Log::Warning("The server's database {} is damaged ({}), and no new one can be written: {}", file.string(),
                         damage, error.what());
        _damageToRecover = damage;
        _damagedFile.clear();
        OpenCopyInMemory({});
        _unwritableFile = file;
        _whyUnwritable = error.what();
        return;
    }
    _damageToRecover.clear();
    try {
        if (std::filesystem::is_directory(_damagedFile)) throw std::runtime_error("it is a folder");
        // Lets a file that is shorter than its header says be read up to where it ends.
        RunScript("PRAGMA writable_schema = ON");
        Execute("ATTACH DATABASE ? AS damaged", _damagedFile.string());
        CopyReadableRows();
    } catch (const std::exception&) {
        NoteLossOfAll();
    }
    ForgetStatements();
    sqlite3_exec(_connection, "DETACH DATABASE damaged", nullptr, nullptr, nullptr);
    RunScript("PRAGMA writable_schema = OFF");
    Log::Warning("The server's database {} was damaged ({}). It is kept as {}, and a new one holds {}", file.string(),
                 damage, _damagedFile.string(),
                 _tablesWithLostRows.empty() ? std::string("all its records")
                                             : fmt::format("what could still be read: rows of {} are lost",
                                                           fmt::join(_tablesWithLostRows, ", ")));
}

void Database::CopyReadableRows() {
    for (const Table& table : Tables) {
        // Composed only of names from the list above, so no outside text reaches this SQL.
        const std::string select = fmt::format("SELECT * FROM damaged.{}", table.Name);
        sqlite3_stmt* reading = nullptr;
        if (sqlite3_prepare_v2(_connection, select.c_str(), -1, &reading, nullptr) != SQLITE_OK) {
            // A file from before the table was added had none of its rows to lose.
            if (!std::string_view(sqlite3_errmsg(_connection)).starts_with("no such table")) NoteLoss(table.Name);
            sqlite3_finalize(reading);
            continue;
        }
        // Read first and written after, since an error while reading may take back a transaction that is open.
        const int columns = sqlite3_column_count(reading);
        std::vector<sqlite3_value*> values;
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(reading)) == SQLITE_ROW)
            for (int column = 0; column < columns; ++column)
                values.push_back(sqlite3_value_dup(sqlite3_column_value(reading, column)));
        if (status != SQLITE_DONE) NoteLoss(table.Name);
        sqlite3_finalize(reading);

        std::string places(static_cast<size_t>(columns) * 2 - 1, ',');
        for (size_t place = 0; place < places.size(); place += 2) places[place] = '?';
        const std::string insert = fmt::format("INSERT OR IGNORE INTO main.{} VALUES ({})", table.Name, places);
        sqlite3_stmt* writing = nullptr;
        const bool canWrite = sqlite3_prepare_v2(_connection, insert.c_str(), -1, &writing, nullptr) == SQLITE_OK &&
                              sqlite3_exec(_connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (size_t row = 0; canWrite && row < values.size(); row += static_cast<size_t>(columns)) {
            for (int column = 0; column < columns; ++column)
                sqlite3_bind_value(writing, column + 1, values[row + static_cast<size_t>(column)]);
            // A row that refers to one that was lost is lost too.
            if (sqlite3_step(writing) != SQLITE_DONE) NoteLoss(table.Name);
            sqlite3_reset(writing);
        }
        if (!canWrite || sqlite3_exec(_connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            NoteLoss(table.Name);
        sqlite3_finalize(writing);
        for (sqlite3_value* value : values) sqlite3_value_free(value);
    }
}

void Database::TryToReturnToFile() {
    // A damaged file is never worked on as it is, though it opens: its broken pages would fail the requests that
    // touch them for the rest of the run. Once there is room for a new file, it is recovered as at the start.
    if (!_damageToRecover.empty()) return RecoverInPlaceOfMemory(std::string(_damageToRecover));
    sqlite3* file = nullptr;
    std::string damage;
    try {
        if (sqlite3_open(_unwritableFile.c_str(), &file) != SQLITE_OK) ThrowLastError(file);
        sqlite3_busy_timeout(file, BusyTimeoutMilliseconds);
        if (sqlite3_exec(file, Schema.Text, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError(file);
        // A file that a full disk kept from opening at the start has not been checked yet.
        damage = Damage(file);
    } catch (const std::exception& error) {
        sqlite3_close(file);
        _whyUnwritable = error.what();
        return;
    }
    if (!damage.empty()) {
        sqlite3_close(file);
        return RecoverInPlaceOfMemory(damage);
    }
    // The copy in memory differs from the file only by its tickets, which are kept so that no one must log in again.
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> tickets;
    for (Rows rows = Query("SELECT digest, player, expires FROM tickets"); rows.Next();)
        tickets.emplace_back(rows.Text(0), rows.Integer(1), rows.Integer(2));
    ForgetStatements();
    sqlite3_close(std::exchange(_connection, file));
    Log::Info("The server writes to {} again", _unwritableFile.string());
    _unwritableFile.clear();
    try {
        Transact([&] {
            for (const auto& [digest, player, expires] : tickets)
                Execute("INSERT OR IGNORE INTO tickets VALUES (?, ?, ?)", digest, player, expires);
        });
    } catch (const std::exception& error) {
        Log::Warning("The server could not keep the tickets of this run; their players log in again: {}", error.what());
    }
}

void Database::RecoverInPlaceOfMemory(const std::string& damage) {
    // The copy in memory has kept nothing but login tickets, which the next logins replace.
    ForgetStatements();
    sqlite3_close(std::exchange(_connection, nullptr));
    Recover(std::exchange(_unwritableFile, {}), damage);
}

void Database::RefuseWhatCannotBeKept() {
    if (!IsInMemory() || sqlite3_total_changes(_connection) - _changesBefore <= _losableChanges) return;
    throw std::runtime_error(fmt::format("The server keeps no change until it can write to {}: {}",
                                         _unwritableFile.string(), _whyUnwritable));
}

bool Database::HasLostPlayersRecords() const {
    return std::ranges::any_of(Tables, [this](const Table& table) {
        return table.IsThePlayers && std::ranges::find(_tablesWithLostRows, table.Name) != _tablesWithLostRows.end();
    });
}

void Database::NoteLoss(std::string_view table) {
    if (std::ranges::find(_tablesWithLostRows, table) == _tablesWithLostRows.end())
        _tablesWithLostRows.emplace_back(table);
}

void Database::NoteLossOfAll() {
    for (const Table& table : Tables) NoteLoss(table.Name);
}

void Database::ForgetStatements() {
    for (const auto& [text, statement] : _statements) {
        sqlite3_finalize(statement);
    }
    _statements.clear();
}

void Database::Copy(sqlite3* from, sqlite3* to) {
    sqlite3_backup* const backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) ThrowLastError(to);
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) ThrowLastError(to);
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(_connection);
}

void Database::Transact(const std::function<void()>& work) {
    if (IsInMemory()) TryToReturnToFile();
    Execute("BEGIN IMMEDIATE");
    _changesBefore = sqlite3_total_changes(_connection);
    _losableChanges = 0;
    try {
        work();
        RefuseWhatCannotBeKept();
        Execute("COMMIT");
    } catch (...) {
        // SQLite has already rolled back after some errors, such as a full disk.
        if (!sqlite3_get_autocommit(_connection)) Execute("ROLLBACK");
        throw;
    }
}

void Database::CommitSoFar() {
    RefuseWhatCannotBeKept();
    Execute("COMMIT");
    Execute("BEGIN IMMEDIATE");
    _changesBefore = sqlite3_total_changes(_connection);
    _losableChanges = 0;
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement &&
        sqlite3_prepare_v3(_connection, sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        ThrowLastError(_connection);
    }
    return statement;
}

void Database::RunScript(Sql sql) {
    if (sqlite3_exec(_connection, sql.Text, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError(_connection);
}

int Database::ChangedRows() const {
    return sqlite3_changes(_connection);
}

} // namespace tarnhold::server
