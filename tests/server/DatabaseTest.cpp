#include "server/Database.h"
#include "dev/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <fstream>

namespace tarnhold {
namespace {

class DatabaseTest : public EngineTest {
protected:
    static void AddPlayer(server::Database& database, std::string_view identifier) {
        database.Execute("INSERT INTO players (identifier, created) VALUES (?, 0)", identifier);
    }
    std::int64_t Players() {
        server::Database database(_file);
        return database.Scalar("SELECT count(*) FROM players");
    }

    TemporaryFolder _folder;
    const std::filesystem::path _file = _folder.Path() / "server.db";
};

TEST_F(DatabaseTest, OnADiskFullAtTheStartNoChangeIsConfirmedUntilTheFileCanKeepIt) {
    {
        server::Database database(_file);
        AddPlayer(database, "ada");
    }
    std::optional<FullDisk> disk(std::in_place);
    EXPECT_THROW(server::Database{_file}, std::runtime_error);
    server::Database database(_file, true);
    ASSERT_TRUE(database.IsInMemory());
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 1);
    EXPECT_THROW(database.Transact([&] { AddPlayer(database, "bo"); }), std::runtime_error);
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 1) << "a refused change is not made in memory either";
    // A login ticket may be lost with the process, so logging in works all the same.
    database.Transact([&] { database.ExecuteLosable("INSERT INTO tickets VALUES ('ticket', 1, 99)"); });

    disk.reset();
    database.Transact([&] { AddPlayer(database, "cy"); });
    EXPECT_FALSE(database.IsInMemory());
    EXPECT_EQ(Players(), 2);
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM tickets"), 1);
}

TEST_F(DatabaseTest, ADamagedFileIsPutAsideAndWhatCanBeReadOfItIsKept) {
    constexpr int Events = 3000;
    const auto damageAPage = [](const std::filesystem::path& file) {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2 / 4096 * 4096));
        bytes << std::string(4096, '\xA5');
    };
    const auto truncate = [](const std::filesystem::path& file) {
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    };
    const auto replaceByFolder = [](const std::filesystem::path& file) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "inside");
    };
    const auto overwrite = [](const std::filesystem::path& file) { WriteFile(file, "SaveData"); };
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
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        {
            server::Database database(_file);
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

} // namespace
} // namespace tarnhold
