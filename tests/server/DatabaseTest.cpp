#include "server/Database.h"
#include "dev/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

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

TEST_F(DatabaseTest, ADiskAlreadyFullIsWorkedOnInMemoryAndWrittenBackOnceThereIsRoom) {
    Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
    {
        server::Database database(_file);
        AddPlayer(database, "ada");
    }
    {
        const FullDisk disk;
        EXPECT_THROW(server::Database{_file}, std::runtime_error);
        server::Database database(_file, true);
        EXPECT_EQ(database.Scalar("SELECT count(*) FROM players"), 1);
        AddPlayer(database, "bo");
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Players(), 1);

    {
        std::optional<FullDisk> disk(std::in_place);
        server::Database database(_file, true);
        AddPlayer(database, "cy");
        disk.reset();
    }
    EXPECT_EQ(Players(), 2);

    // A transaction tries again now and then, and once there is room the file is worked on directly.
    std::optional<FullDisk> disk(std::in_place);
    server::Database database(_file, true);
    database.Transact([&] { AddPlayer(database, "dee"); });
    disk.reset();
    database.Transact([&] { AddPlayer(database, "eve"); });
    EXPECT_EQ(Players(), 2);
    Clock::Advance(TimeSpan::FromSeconds(6));
    database.Transact([&] { AddPlayer(database, "fay"); });
    EXPECT_EQ(Players(), 5);
    database.Transact([&] { AddPlayer(database, "gus"); });
    EXPECT_EQ(Players(), 6);
}

} // namespace
} // namespace tarnhold
