/*
 * Kills the running game at awkward moments and checks what the next start makes of the files left
 * behind. The test process forks a life of the game with Start, and the child sends Reports
 * through a pipe, which the parent takes in order with Read and Await. One test kills from outside
 * at random times during saves; the purchase tests let the child kill itself at an exact step.
 * Each life has to be reaped before the next one starts, since they share one user folder and its
 * server database.
 */
#include "dev/play/ServerState.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "support/GameTest.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace tarnhold {
namespace {

/// What a life of the game tells the test, through a pipe that outlives it.
struct Report {
    // Reports cross the pipe as raw bytes. Parent and child are the same program after a fork, so
    // the layout agrees, but a member that points to memory would mean nothing on the other side.
    enum Kind : char { Loaded, SaveStarted, SaveFinished, Gems, Items };
    Kind What = Loaded;
    uint64_t Value = 0;
    uint32_t Errors = 0;
};

/// Lives of the whole game, its server and all, in child processes on one user folder, each ended by SIGKILL.
class KillTest : public GameTest {
protected:
    /// `TARNHOLD_KILLS` sets how many (200 for the long run of docs/testing.md).
    static int Kills() {
        // Text that is not a number reads as 0 and is raised to one kill.
        const char* const kills = std::getenv("TARNHOLD_KILLS");
        return kills ? std::max(1, std::atoi(kills)) : 12;
    }

    /// A life that runs `live` with its way of reporting, and the end of whose reports `Read` tells.
    struct Life {
        // Kill needs a Life that came from Start: to kill(), a pid of -1 means every process it
        // may signal.
        pid_t Child = -1;
        int Reports = -1;

        void Kill() {
            // The child stays a zombie until waitpid, so its pid cannot have passed to another
            // process even if it ended by itself. The wait also makes sure it is gone before
            // another life opens the same files. The pipe stays open, as its last reports may
            // still be unread.
            kill(Child, SIGKILL);
            waitpid(Child, nullptr, 0);
        }
    };
    using Reporter = std::function<void(Report::Kind, uint64_t, uint32_t)>;

    // Returns in the parent only. The child starts the game, reports Loaded before anything else,
    // runs `live` and never comes back from here.
    Life Start(const std::function<void(const Reporter&)>& live) {
        int reports[2];
        if (pipe(reports) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        // Output still buffered would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) {
            // With a writing end left open in the parent, Read would block for ever after the
            // child's death and never see the end of the pipe.
            close(reports[1]);
            return {child, reports[0]};
        }
        // If the test process itself dies, no game is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(reports[0]);
        const Reporter report = [&](Report::Kind kind, uint64_t value, uint32_t errors) {
            const Report message{kind, value, errors};
            if (write(reports[1], &message, sizeof message) != sizeof message) _exit(3);
        };
        // An exception must not leave the child through this function, or a second copy of the
        // test runner would carry on with the tests.
        try {
            StartGame();
            report(Report::Loaded, _loadedVersion, static_cast<uint32_t>(TakeErrors().size()));
            live(report);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Ends the child without the exit handlers and static destructors it inherited from the
        // test runner. A `live` that returns ends here too, which the parent notices as the end of
        // the reports.
        _exit(2);
    }

    /// The next report, or none once the life has ended.
    static std::optional<Report> Read(const Life& life) {
        Report message;
        // Blocks until a report comes. Once the child is dead and the pipe is drained, read gives
        // 0 bytes, which counts as the end.
        if (read(life.Reports, &message, sizeof message) != sizeof message) return std::nullopt;
        return message;
    }

    /// Reads until a report of that kind.
    static Report Await(const Life& life, Report::Kind kind) {
        // Reports of other kinds on the way are dropped, so a test has to await them in the order
        // in which the life sends them.
        while (const std::optional<Report> report = Read(life))
            if (report->What == kind) return *report;
        throw std::runtime_error("The game ended before it reported");
    }

    /// Saves through focus changes until killed.
    [[noreturn]] void SaveOnAndOn(const Reporter& report) {
        // The start of a save is known only by this log line; a change to its wording would leave
        // the test waiting for saves.
        const Log::Hook saving([&](LogLevel, const std::string& line) {
            if (line.ends_with("Saving data")) report(Report::SaveStarted, 0, 0);
        });
        const Tracked listener;
        SaveLoadManager::Instance->OnSaved.Subscribe(
            &listener, [&] { report(Report::SaveFinished, SaveLoadManager::Instance->SaveVersion, 0); });
        // Gives the parent a version to start from, which includes the saves made during start-up.
        report(Report::SaveFinished, SaveLoadManager::Instance->SaveVersion, 0);
        for (bool focus = false;; focus = !focus) {
            Game().GetEngine().SetFocus(focus);
            RunFor(Engine::StandardFrame);
        }
    }

    // Asks the server's state, not the game's own record, which may not have read the latest
    // answer yet.
    static int ServerGems(Application& game) { return ServerState::Describe(game).At("Gems").AsInt(); }

private:
    /// The version that the game has read, before the saves of its start-up.
    uint64_t _loadedVersion = 0;
    // Runs in the child on its own copy of the fixture, so the version reaches the parent only in
    // the Loaded report. It stays 0 if no such line is logged.
    Log::Hook _loading{[this](LogLevel, const std::string& line) {
        constexpr std::string_view Mark = "Local save version ";
        if (const size_t mark = line.find(Mark); mark != std::string::npos)
            _loadedVersion = std::stoull(line.substr(mark + Mark.size()));
    }};
};

TEST_F(KillTest, AKillWhileSavingLeavesTheLastSaveOrTheOneBefore) {
    PrepareSave("veteran");
    // The fixed seed repeats the choice of saves and delays, though not the exact moment at which
    // a kill lands.
    std::mt19937 random(17);
    std::optional<uint64_t> lastFinished;
    int killsInsideASave = 0;
    const int kills = Kills();

    // One round more than there are kills, so that the result of the last one is loaded and
    // checked too.
    for (int round = 0; round <= kills; ++round) {
        SCOPED_TRACE(round);
        Life life = Start([&](const Reporter& report) { SaveOnAndOn(report); });
        const Report loaded = Await(life, Report::Loaded);
        EXPECT_EQ(loaded.Errors, 0u);
        // A kill can fall between the finished write and its report. After a report of version 41,
        // the next life may therefore read 41 or 42, but neither 40 nor 43.
        if (lastFinished)
            ASSERT_TRUE(loaded.Value == *lastFinished || loaded.Value == *lastFinished + 1)
                << loaded.Value << " after " << *lastFinished;

        bool isSaving = false;
        const auto follow = [&](const Report& report) {
            isSaving = report.What == Report::SaveStarted;
            if (report.What == Report::SaveFinished) lastFinished = report.Value;
        };
        if (round < kills) {
            // Somewhere in one of the next few saves, which take some milliseconds each, or just after it.
            for (int saves = std::uniform_int_distribution(1, 6)(random); saves > 0;) {
                const std::optional<Report> report = Read(life);
                ASSERT_TRUE(report) << "the game ended by itself";
                follow(*report);
                // Counts down only on a SaveStarted, so the loop ends just as the chosen save
                // begins.
                saves -= isSaving;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 15000)(random)));
        }
        // What the life reported before it died is still in the pipe. Only after reading it all is
        // it known which save finished last and whether the kill came inside one.
        life.Kill();
        while (const std::optional<Report> report = Read(life)) follow(*report);
        close(life.Reports);
        if (round < kills) killsInsideASave += isSaving;
    }
    // Printed and not checked, since timing decides how many kills hit a save.
    fmt::print("{} of {} kills came while a save was being written\n", killsInsideASave, kills);
}

TEST_F(KillTest, AKillAfterTheServerTookTheGemsOfAPurchaseGivesThemBack) {
    constexpr const char* Item = "island_winter_theme";
    Life buyer = Start([&](const Reporter& report) {
        bool isAdded = false;
        // Makes sure that the balance covers the spend of 30 that follows.
        ResourceManager::Instance->AddHardCurrency(100, "Test", "Test", [&] { isAdded = true; });
        RunUntil([&] { return isAdded; });
        const int gems = ServerGems(Game());
        report(Report::Gems, gems, 0);

        // Neither callback may run in this life. If the game read the answer after all, the child
        // would exit before its second report and the parent's Await would throw.
        ResourceManager::Instance->SubtractHardCurrency(
            30, ResourceManager::PurchaseSource, "IslandWinterTheme", Item, [] { _exit(4); }, [] { _exit(5); });
        // One frame sends the spend; the server answers, and the next frame would read that answer.
        Game().Step();
        platform::Platform::Get().WaitForRequests(std::chrono::seconds(10));
        report(Report::Gems, ServerGems(Game()), 0);
        raise(SIGKILL);
    });
    const auto gems = static_cast<int>(Await(buyer, Report::Gems).Value);
    // Shows that the server did take the gems; without this the next life would have nothing to
    // give back.
    ASSERT_EQ(Await(buyer, Report::Gems).Value, gems - 30);
    buyer.Kill();
    close(buyer.Reports);

    Life next = Start([&](const Reporter& report) {
        // The unanswered spend is in the save, and the list empties once this life has settled it
        // with the server.
        RunUntil([] { return PlayerResourceData::Current().NotResolvedHardCurrencyChanges.empty(); });
        report(Report::Gems, ServerGems(Game()), 0);
        report(Report::Items, ServerState::Describe(Game()).At("Inventory").Items().size(), 0);
        raise(SIGKILL);
    });
    EXPECT_EQ(Await(next, Report::Loaded).Errors, 0u);
    // With 150 gems before the purchase, the server held 120 at the kill and has to hold 150
    // again. The item bought with them must be gone as well.
    EXPECT_EQ(Await(next, Report::Gems).Value, gems);
    EXPECT_EQ(Await(next, Report::Items).Value, 0u);
    next.Kill();
    close(next.Reports);
}

TEST_F(KillTest, ARealMoneyPurchaseWhoseAnswerTheGameNeverReadIsGrantedOnceAtTheNextStart) {
    Life buyer = Start([&](const Reporter& report) {
        ProductManager& products = *ProductManager::Instance;
        // The store's products can be looked up only after this.
        RunUntil([&] { return products.Initialized; });
        report(Report::Gems, ServerGems(Game()), 0);
        products.Purchase(*products.PurchaseHandler->GetStoreProductByStoreIdOrDefault("halloween_bundle_1"));
        // The confirmation sends the order; the server makes it and answers, and the game dies before a frame reads
        // the answer.
        platform::Platform::Get().Purchases.Answer(true);
        platform::Platform::Get().WaitForRequests(std::chrono::seconds(10));
        report(Report::Gems, ServerGems(Game()), 0);
        raise(SIGKILL);
    });
    const auto gems = Await(buyer, Report::Gems).Value;
    // The order stands on the server, so unlike the unanswered spend it has to be completed and
    // not taken back.
    ASSERT_EQ(Await(buyer, Report::Gems).Value, gems + 300);
    buyer.Kill();
    close(buyer.Reports);

    Life next = Start([&](const Reporter& report) {
        RunUntil([] { return StoreData::Current().PendingPurchases.empty(); });
        // Time for a second grant to show itself, if there were one.
        RunFor(25);
        const auto webs =
            InventoryManager::Data().Find(InventoryItemType::DecorationItem, {Decoration::HalloweenSpiderweb1, 1});
        // Two reports of the same kind follow each other, first the decorations and then the
        // avatars; the parent tells them apart by their order alone.
        report(Report::Items, webs ? webs->Quantity : 0, 0);
        report(Report::Items, std::ranges::count(PlayerData::Current().OwnedAvatars, AvatarType::Halloween2), 0);
        report(Report::Gems, ServerGems(Game()), 0);
        raise(SIGKILL);
    });
    EXPECT_EQ(Await(next, Report::Loaded).Errors, 0u);
    EXPECT_EQ(Await(next, Report::Items).Value, 3u);
    EXPECT_EQ(Await(next, Report::Items).Value, 1u);
    // Still 300 more than before the purchase: a second grant by the server would make it 600.
    EXPECT_EQ(Await(next, Report::Gems).Value, gems + 300);
    next.Kill();
    close(next.Reports);
}

} // namespace
} // namespace tarnhold
