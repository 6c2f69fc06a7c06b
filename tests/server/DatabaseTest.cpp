/*
 * Takes server::Database through a full disk and through a damaged file, and checks what it keeps,
 * refuses and reports. Each test closes the connections that built its file before the trouble
 * begins, then opens the file again with true as the second argument and goes on working through
 * that object. Checks made on the object itself tell what it holds at that moment, while a second
 * connection to the same path tells what has reached the disk.
 */
#include "server/Database.h"
#include "core/Files.h"
#include "dev/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <fstream>

namespace tarnhold {
namespace {

class DatabaseTest : public EngineTest {
protected:
    // Runs without a transaction of its own, so the caller chooses whether to wrap it in Transact.
    // Rows added to other tables name player 1, so they count on the first player of a new file
    // getting that number.
    static void AddPlayer(server::Database& database, std::string_view identifier) {
        database.Execute("INSERT INTO players (identifier, created) VALUES (?, 0)", identifier);
    }
    // Counts through a separate connection, so a row held only in another object's memory is not
    // seen here.
    std::int64_t Players() {
        server::Database database(_file);
        return database.Scalar("SELECT count(*) FROM players");
    }

    TemporaryFolder _folder;
    // Has to stay below _folder: members are initialised in the order of declaration, and this one
    // reads the folder's path.
    const std::filesystem::path _file = _folder.Path() / "server.db";
};

TEST_F(DatabaseTest, OnADiskFullAtTheStartNoChangeIsConfirmedUntilTheFileCanKeepIt) {
    {
        server::Database database(_file);
        AddPlayer(database, "ada");
    }
    // The optional lets disk.reset() end the shortage halfway through the test, while the database
    // opened under it lives on.
    std::optional<FullDisk> disk(std::in_place);
    EXPECT_THROW(server::Database{_file}, std::runtime_error);
    server::Database database(_file, true);
    ASSERT_TRUE(database.IsInMemory());
    // The row of "ada" shows that the database in memory starts from the file's content and not
    // empty.
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 1);
    EXPECT_THROW(database.Transact([&] { AddPlayer(database, "bo"); }), std::runtime_error);
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 1) << "a refused change is not made in memory either";
    // A login ticket may be lost with the process, so logging in works all the same.
    database.Transact([&] { database.ExecuteLosable("INSERT INTO tickets VALUES ('ticket', 1, 99)"); });

    disk.reset();
    // The first Transact after room is back returns the work to the file. The file then has "ada"
    // and "cy", which makes 2, since "bo" was refused, and the ticket written in memory has come
    // along.
    database.Transact([&] { AddPlayer(database, "cy"); });
    EXPECT_FALSE(database.IsInMemory());
    EXPECT_EQ(Players(), 2);
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM tickets"), 1);
}

TEST_F(DatabaseTest, ADamagedFileIsPutAsideAndWhatCanBeReadOfItIsKept) {
    constexpr int Events = 3000;
    // Overwrites 4096 bytes, SQLite's default page size, at the middle of the file rounded down to
    // a page start: for 421,888 bytes half is 210,944, which is 51 whole pages, so writing starts
    // at 208,896. Opening with in as well as out matters, since out alone would empty the file
    // first.
    const auto damageAPage = [](const std::filesystem::path& file) {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2 / 4096 * 4096));
        bytes << std::string(4096, '\xA5');
    };
    const auto truncate = [](const std::filesystem::path& file) {
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    };
    // The file must go first, as no folder can be created where it stands. The inner folder keeps
    // the new one from being empty, so std::filesystem::remove could not delete it.
    const auto replaceByFolder = [](const std::filesystem::path& file) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "inside");
    };
    // Eight bytes are fewer than SQLite's 100-byte header, so no row can be read back.
    const auto overwrite = [](const std::filesystem::path& file) { WriteFile(file, "SaveData"); };
    // PlayersLeft is also the expected number of purchases and away claims, and 0 means that
    // players' records count as lost.
    const struct {
        const char* Damage;
        std::function<void(const std::filesystem::path&)> Do;
        std::int64_t PlayersLeft;
    } cases[] = {{"a page", damageAPage, 1},
                 {"truncated", truncate, 1},
                 {"a folder", replaceByFolder, 0},
                 {"overwritten", overwrite, 0}};
    for (const auto& [damage, doDamage, playersLeft] : cases) {
        SCOPED_TRACE(damage);
        // Every case starts from an empty folder, so a damaged file put aside by the case before
        // cannot satisfy the checks of this one.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        {
            server::Database database(_file);
            // The bodies alone take 3000 * 100 = 300,000 bytes, over 73 pages, so the middle of
            // the file falls among the events and not in the small tables.
            database.Transact([&] {
                AddPlayer(database, "ada");
                database.Execute("INSERT INTO purchases (player, id, item) VALUES (1, 'order', 'gem_pack')");
                database.Execute("INSERT INTO away_claims VALUES (1, 'claim', 5)");
                for (int event = 0; event < Events; ++event)
                    database.Execute("INSERT INTO events (player, name, body, received) VALUES (1, 'e', ?, 0)",
                                     std::string(100, 'b'));
            });
        }
        doDamage(_file);

        server::Database database(_file, true);
        EXPECT_FALSE(database.IsInMemory());
        const auto& lost = database.TablesWithLostRows();
        EXPECT_NE(std::ranges::find(lost, "events"), lost.end());
        EXPECT_EQ(database.HasLostPlayersRecords(), playersLeft == 0) << "the player misses no lost event";
        EXPECT_EQ(database.DamagedFile(), _folder.Path() / "server.db.damaged");
        EXPECT_TRUE(std::filesystem::exists(database.DamagedFile()));
        EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), playersLeft);
        // A paid order that is lost here would read as never made, and the game would drop it.
        EXPECT_EQ(database.Scalar("SELECT count(*) FROM purchases"), playersLeft);
        EXPECT_EQ(database.Scalar("SELECT count(*) FROM away_claims"), playersLeft);
        EXPECT_LT(database.Scalar("SELECT count(*) FROM events"), Events);
        database.Transact([&] { AddPlayer(database, "bo"); });
        EXPECT_EQ(Players(), playersLeft + 1) << "the new file is sound";
    }
}

TEST_F(DatabaseTest, ADamagedFileOnAFullDiskIsNeverWorkedOnAsItIsAndIsRecoveredOnceThereIsRoom) {
    {
        server::Database database(_file);
        database.Transact([&] {
            AddPlayer(database, "ada");
            for (int event = 0; event < 3000; ++event)
                database.Execute("INSERT INTO events (player, name, body, received) VALUES (1, 'e', ?, 0)",
                                 std::string(100, 'b'));
        });
    }
    {
        // The scope closes the stream, which flushes the bytes to the file before the database is
        // opened.
        std::fstream bytes(_file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(_file) / 2 / 4096 * 4096));
        bytes << std::string(4096, '\xA5');
    }
    std::optional<FullDisk> disk(std::in_place);
    server::Database database(_file, true);
    ASSERT_TRUE(database.IsInMemory());
    // The refused change must not make the database fall back on the damaged file, hence the
    // second look at IsInMemory.
    EXPECT_THROW(database.Transact([&] { AddPlayer(database, "bo"); }), std::runtime_error);
    EXPECT_TRUE(database.IsInMemory()) << "works on the damaged file";

    disk.reset();
    // With room again, this one call recovers the file, puts the damaged one aside and adds "cy"
    // to the rescued "ada".
    database.Transact([&] { AddPlayer(database, "cy"); });
    EXPECT_FALSE(database.IsInMemory());
    EXPECT_EQ(database.DamagedFile(), _folder.Path() / "server.db.damaged");
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 2);
    EXPECT_TRUE(server::Database(_file, true).DamagedFile().empty()) << "the new file is sound";
}

TEST_F(DatabaseTest, ARecoveryCarriesTheRowsOfEveryTableThatTheDamageMissed) {
    {
        server::Database database(_file);
    }
    // One row in every table that the file declares, so that a table added later is held to this as well.
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &file), SQLITE_OK);
    // Captures the pointer by reference, so after the file is reopened below it queries the new
    // connection. Text is copied at once because SQLite may free it at the next step, and NULL
    // becomes an empty string.
    const auto rows = [&](const std::string& sql) {
        std::vector<std::vector<std::string>> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(file, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = result.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = sqlite3_column_text(statement, column);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(statement);
        return result;
    };
    std::vector<std::string> tables;
    for (const auto& row : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
        tables.push_back(row[0]);
    // With an empty list the loops below would pass without checking a table.
    ASSERT_GT(tables.size(), 10u);
    for (const std::string& table : tables) {
        std::string values;
        // Column 2 of table_info is the declared type, so a table of INTEGER, TEXT gets "1, 'x'".
        // The insert names no columns, so the values have to cover all of them in declared order.
        for (const auto& column : rows("PRAGMA table_info(" + table + ")"))
            values += std::string(values.empty() ? "" : ", ") + (column[2] == "INTEGER" ? "1" : "'x'");
        const std::string insert = "INSERT INTO " + table + " VALUES (" + values + ")";
        EXPECT_EQ(sqlite3_exec(file, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
    }
    // Enough events that the middle of the file is theirs.
    sqlite3_exec(file, "BEGIN", nullptr, nullptr, nullptr);
    for (int event = 0; event < 3000; ++event)
        sqlite3_exec(file, "INSERT INTO events (player, name, body, received) VALUES (1, 'e', hex(randomblob(50)), 0)",
                     nullptr, nullptr, nullptr);
    sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(file);
    {
        std::fstream bytes(_file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(_file) / 2 / 4096 * 4096));
        bytes << std::string(4096, '\xA5');
    }

    server::Database database(_file, true);
    ASSERT_FALSE(database.DamagedFile().empty());
    EXPECT_EQ(database.TablesWithLostRows(), std::vector<std::string>{"events"});
    EXPECT_FALSE(database.HasLostPlayersRecords());
    ASSERT_EQ(sqlite3_open(_file.c_str(), &file), SQLITE_OK);
    // Counts in the recovered file itself, and leaves out events, whose number depends on what the
    // damage hit.
    for (const std::string& table : tables)
        if (table != "events") EXPECT_EQ(rows("SELECT count(*) FROM " + table).at(0).at(0), "1") << table;
    sqlite3_close(file);
}

} // namespace
} // namespace tarnhold
