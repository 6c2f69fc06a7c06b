/*
 * Checks the pair of save files on its own, without a game around it. Loading picks the copy with
 * the higher version, replaces sections that do not read with the other copy's and brings both
 * files to the result; saving writes the main file alone. The tests plant file contents in a
 * temporary folder, load or save, and compare the files and the logged errors. The last one kills
 * a saving process again and again to show that a save is replaced as a whole.
 */
#include "game/framework/save/SaveSystem.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Random.h"
#include "dev/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tarnhold {
namespace {

class SaveSystemTest : public EngineTest {
protected:
    static std::string Save(std::string_view version, std::string_view owner) {
        return WriteJson(Value::Map({{"Owner", owner}, {"SaveVersion", version}}));
    }
    static std::string OwnerOf(const std::filesystem::path& file) {
        return FromJson<SaveDictionary>(ReadFile(file)).ValueOr("Owner");
    }

    TemporaryFolder _folder;
    const std::filesystem::path _main = _folder.Path() / "SaveData";
    const std::filesystem::path _twin = _folder.Path() / "SaveData-backup";
    SaveSystem _system{_main};
};

TEST_F(SaveSystemTest, TheHigherSoundVersionWinsAndIsWrittenToBoth) {
    // The twin has version 7 throughout. An equal version goes to the main file, an empty file or
    // a null is passed over silently, and broken JSON or a list also logs an error.
    const struct {
        std::string Main;
        const char* Winner;
        size_t Errors;
    } cases[] = {
        {Save("7", "main"), "main", 0},
        {Save("18446744073709551615", "main"), "main", 0},
        {Save("5", "main"), "twin", 0},
        {"", "twin", 0},
        {"null", "twin", 0},
        {"{\"Owner\": \"ma", "twin", 1},
        {"[1]", "twin", 1},
        // A section or version written as a value in place of its text is read as that text.
        {R"({"Owner": "main", "SaveVersion": 9})", "main", 0},
        {R"({"Owner": {}, "SaveVersion": "9"})", "{}", 0},
        // A version that is no number counts as none, and the twin's wins.
        {Save("-9", "main"), "twin", 0},
        {Save("9x", "main"), "twin", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Main);
        WriteFile(_main, c.Main);
        WriteFile(_twin, Save("7", "twin"));
        EXPECT_EQ(_system.LoadData().at("Owner"), c.Winner);
        EXPECT_EQ(OwnerOf(_main), c.Winner);
        EXPECT_EQ(OwnerOf(_twin), c.Winner);
        EXPECT_EQ(TakeErrors().size(), c.Errors);
    }
}

TEST_F(SaveSystemTest, AVersionOutOfRangeIsHeldToItAndOneThatIsNoNumberKeepsTheSections) {
    // Digits past the limit are held to it, but one stray character makes the whole version count
    // as 0, even after digits that would overflow. Reading -1 as 0 keeps it from wrapping round to
    // a huge number.
    const struct {
        const char* Version;
        uint64_t Read;
    } cases[] = {
        {"18446744073709551615", SaveSystem::MaxSaveVersion},
        {"99999999999999999999999", SaveSystem::MaxSaveVersion},
        {"9007199254740991", SaveSystem::MaxSaveVersion},
        {"12", 12},
        {"twelve", 0},
        {"99999999999999999999999x", 0},
        {"", 0},
        {"-1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        WriteFile(_main, Save(c.Version, "main"));
        // Without a twin the main file is the sole candidate, so its sections must survive even at
        // version 0. Loading creates the twin again with the corrected number: "twelve" becomes
        // "0" there.
        std::filesystem::remove(_twin);
        const SaveDictionary loaded = _system.LoadData();
        EXPECT_EQ(loaded.at("Owner"), "main");
        EXPECT_EQ(SaveSystem::VersionOf(loaded), c.Read);
        EXPECT_EQ(FromJson<SaveDictionary>(ReadFile(_twin)).at("SaveVersion"), std::to_string(c.Read));
        EXPECT_EQ(TakeErrors().size(), 0u);
    }
}

TEST_F(SaveSystemTest, ASectionThatDoesNotReadIsTakenFromTheOtherCopyAndNotWrittenOverIt) {
    const auto readable = [](const std::string& key, const std::string& text) {
        return key != "PLAYER" || text.ends_with("}");
    };
    WriteFile(_main, WriteJson(Value::Map({{"PLAYER", "{ruined"}, {"Owner", "main"}, {"SaveVersion", "9"}})));
    WriteFile(_twin, WriteJson(Value::Map({{"PLAYER", "{\"Level\":20}"}, {"Owner", "twin"}, {"SaveVersion", "7"}})));
    // A braced list is evaluated from left to right, so the load has mended both files before they
    // are read here.
    for (const SaveDictionary& copy : {_system.LoadData(readable), FromJson<SaveDictionary>(ReadFile(_main)),
                                       FromJson<SaveDictionary>(ReadFile(_twin))}) {
        EXPECT_EQ(copy.at("PLAYER"), "{\"Level\":20}");
        EXPECT_EQ(copy.at("Owner"), "main");
        EXPECT_EQ(copy.at("SaveVersion"), "9");
    }
}

TEST_F(SaveSystemTest, AFailedWriteSaysWhereAndWhyAndKeepsTheOldFile) {
    WriteFile(_main, Save("3", "main"));
    // The save goes through this temporary name, so a directory in its place makes the write fail
    // before the main file is touched.
    std::filesystem::create_directory(_folder.Path() / "SaveData.tmp");
    EXPECT_FALSE(_system.SaveToFile({{"Owner", "me"}}, 4, "1"));
    EXPECT_EQ(OwnerOf(_main), "main");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Saving failed for " + _main.string() + ": ")) << errors[0];
    EXPECT_NE(errors[0].find("directory"), std::string::npos) << errors[0];
    std::filesystem::remove(_folder.Path() / "SaveData.tmp");
    EXPECT_TRUE(_system.SaveToFile({{"Owner", "me"}}, 4, "1"));
}

TEST_F(SaveSystemTest, ASaveWritesOnlyTheMainFileWithTheReservedKeysLast) {
    EXPECT_EQ(SaveSystem::VersionOf(_system.LoadData()), 0u);
    // 3725.5 seconds are 01:02:05 and a half, and the stamp drops the fraction.
    Clock::Simulate(DateTime::FromDate(2027, 3, 4, DateTimeKind::Local) + TimeSpan::FromSeconds(3725.5));
    _system.SaveToFile({{"Owner", "me"}}, 3, "1.2.3");
    EXPECT_EQ(ReadFile(_main), R"({"Owner":"me","_timestamp":"2027-03-04T01:02:05","_v":"1.2.3","SaveVersion":"3"})");
    EXPECT_EQ(OwnerOf(_twin), "");
}

TEST_F(SaveSystemTest, AFileThatCannotBeOpenedIsNeverOverwritten) {
    // Permissions would not stop a superuser, but a link to itself stops everyone.
    std::filesystem::create_symlink(_main, _main);
    WriteFile(_twin, Save("7", "twin"));
    EXPECT_EQ(_system.LoadData().at("Owner"), "twin");
    _system.SaveToFile({}, 8, "1");
    // Moving a finished file over the link would have replaced it, so a link that is still there
    // shows that neither the load nor the save did so.
    EXPECT_TRUE(std::filesystem::is_symlink(_main));
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(SaveSystemTest, AKillAtAnyMomentLeavesTheLastSaveOrTheOneBefore) {
    constexpr int Kills = 200;
    constexpr int LongestLifeInMicroseconds = 8000;
    // A long run of one letter makes a torn file visible, and neighbouring versions get different
    // letters: version 1 gives b, version 2 gives c.
    const auto ownerFor = [](uint64_t version) { return std::string(20000, static_cast<char>('a' + version % 26)); };
    _system.SaveToFile({{"Owner", ownerFor(1)}}, 1, "1");

    uint64_t finished = 1;
    for (int round = 0; round < Kills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Reports each version that it has finished with. Loading writes too, so some lives end there.
            for (uint64_t version = finished; write(reports[1], &version, sizeof version) > 0;) {
                if (version == finished && round % 4 == 0) _system.LoadData();
                ++version;
                _system.SaveToFile({{"Owner", ownerFor(version)}}, version, "1");
            }
            // Skips the destructors and exit handlers inherited from the parent, which must run in
            // the parent alone.
            _exit(1);
        }
        // With its own write end open the parent would never see the end of the pipe, and the
        // draining loop below would hang.
        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
        readReport();
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Decoration().Int(0, LongestLifeInMicroseconds)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reports still in the pipe are read until it ends, which leaves finished at the last
        // version that the child confirmed.
        while (readReport()) {
        }
        close(reports[0]);

        const SaveDictionary loaded = _system.LoadData();
        const uint64_t version = SaveSystem::VersionOf(loaded);
        // The kill may fall between the end of a save and its report: after a last report of 12
        // the file may hold 12 or 13, but nothing older.
        ASSERT_TRUE(version == finished || version == finished + 1) << version << " after " << finished;
        ASSERT_TRUE(loaded.at("Owner") == ownerFor(version));
        ASSERT_EQ(TakeErrors(), std::vector<std::string>{});
        finished = version;
    }
}

} // namespace
} // namespace tarnhold
