#include "server/Database.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>
#include <utility>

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
-- Real-money orders by the client's id. An order asked after before it arrived is kept with no item, and never made.
CREATE TABLE IF NOT EXISTS purchases (
    player INTEGER NOT NULL REFERENCES players,
    id     TEXT NOT NULL,
    item   TEXT NOT NULL,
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

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    std::string message = std::string("Database error: ") + sqlite3_errmsg(connection);
    // "disk I/O error" alone would not tell a player that the disk is full.
    if (const int cause = sqlite3_system_errno(connection); cause != 0 && sqlite3_errcode(connection) == SQLITE_IOERR)
        message += " (" + std::generic_category().message(cause) + ")";
    throw std::runtime_error(message);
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

Database::Database(const std::filesystem::path& file, bool mayWorkInMemory) {
    try {
        Open(file);
    } catch (const std::exception& error) {
        sqlite3_close(std::exchange(_connection, nullptr));
        if (!mayWorkInMemory) throw std::runtime_error(file.string() + ": " + error.what());
        Log::Warning("The server works in memory until it can write to {}: {}", file.string(), error.what());
        OpenCopyInMemory(file);
        _writeBackFile = file;
    }
}

Database::~Database() {
    if (!_writeBackFile.empty()) {
        if (const std::string failure = TryToWriteBack(); !failure.empty())
            Log::Error("The server could not keep what changed since it started: {}: {}", _writeBackFile.string(),
                       failure);
    }
    ForgetStatements();
    sqlite3_close(_connection);
}

void Database::Open(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) ThrowLastError(_connection);
    sqlite3_busy_timeout(_connection, BusyTimeoutMilliseconds);
    RunScript(Schema);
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

std::string Database::TryToWriteBack() {
    sqlite3* file = nullptr;
    try {
        if (sqlite3_open(_writeBackFile.c_str(), &file) != SQLITE_OK) ThrowLastError(file);
        sqlite3_busy_timeout(file, BusyTimeoutMilliseconds);
        Copy(_connection, file);
    } catch (const std::exception& error) {
        sqlite3_close(file);
        return error.what();
    }
    // From now on the file holds everything, and is worked on directly.
    ForgetStatements();
    sqlite3_close(std::exchange(_connection, file));
    RunScript(Schema);
    Log::Info("The server writes to {} again", _writeBackFile.string());
    _writeBackFile.clear();
    return "";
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
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // SQLite has already rolled back after some errors, such as a full disk.
        if (!sqlite3_get_autocommit(_connection)) Execute("ROLLBACK");
        throw;
    }
    // What is written in memory only would be lost with the process, so the file is tried again now and then.
    constexpr TimeSpan WriteBackInterval{5 * TimeSpan::TicksPerSecond};
    const DateTime now = Clock::UtcNow();
    if (_writeBackFile.empty() || (now < _nextWriteBack && _nextWriteBack - now <= WriteBackInterval)) return;
    _nextWriteBack = now + WriteBackInterval;
    TryToWriteBack();
}

void Database::CommitSoFar() {
    Execute("COMMIT");
    Execute("BEGIN IMMEDIATE");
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
