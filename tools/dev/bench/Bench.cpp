/*
 * Runs the game on a copied late save and gathers timing, memory and battle figures into one JSON
 * object. Bench first plays a rehearsal in a child process, then has the screens measured in
 * children too, and only afterwards builds the Benchmark whose single game serves the remaining
 * measurements in turn. Those share its Figures, castle text and simulated clock, so each picks up
 * the game where the last one left it.
 */
#include "dev/bench/Bench.h"

#include "app/Application.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "dev/StagedBattle.h"
#include "dev/TemporaryFolder.h"
#include "dev/bench/OpponentBenchmark.h"
#include "dev/bench/SceneLoad.h"
#include "dev/bench/ScreenBenchmark.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/BareFrame.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

namespace tarnhold {
namespace {

/// The real time that `work` takes, or the time that this thread computes for.
double MillisecondsOf(const std::function<void()>& work, clockid_t clock = CLOCK_MONOTONIC) {
    // Both fields become milliseconds: 2 s and 500,000,000 ns read as 2500.
    const auto read = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = read();
    work();
    return read() - start;
}

// The second field of statm is the resident set in pages. The callers only compare two readings,
// so the page size cancels out.
double ResidentPages() {
    return std::stod(Split(ReadFile("/proc/self/statm"), ' ').at(1));
}

/// A game on a late save, and the figures taken of it so far.
class Benchmark final {
public:
    Value Figures;

    Benchmark() {
        const auto project = Paths::Data().parent_path();
        _castle = ReadFile(project / "tools/dev/bench/castle.json");
        std::filesystem::copy(project / "tests/play/saves/veteran", _userFolder.Path());
        // Date and chance are fixed before the game exists, so that its start already runs on
        // them.
        Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
        Random::Rules().Seed(1);

        Note("first_frame_ms", MillisecondsOf([this] {
                 _game.emplace(ApplicationOptions{.UserFolder = _userFolder.Path(), .Mute = true, .Offscreen = true});
                 Renderer::Current()->Present();
             }));
        _bare.emplace(_game->GetWindow());
        while (!StateManager::Instance || StateManager::Instance->CurrentState != GameState::Kingdom) {
            if (Time::Now() > 60) throw std::runtime_error("The game did not reach the kingdom");
            _game->Step();
        }
    }

    // Keeps two decimals, so 12.3456 is stored as 12.35; a name noted twice keeps the later
    // figure.
    void Note(const char* name, double figure) { Figures[name] = std::round(figure * 100) / 100; }

    void MeasureSaving() {
        constexpr int Saves = 50;
        const auto save = [] {
            for (int i = 0; i < Saves; ++i) SaveLoadManager::Instance->Save();
        };
        // The thread's processor clock leaves out time spent waiting, such as for the disk, and
        // work on other threads.
        Note("save_cpu_ms", MillisecondsOf(save, CLOCK_THREAD_CPUTIME_ID) / Saves);
    }

    /// A load counts until the scene is set up and drawn.
    void MeasureSceneLoads() {
        constexpr int SetUpFrames = 3;
        double slowest = 0;
        for (const NextGameState target : TimedScenes) {
            RunFor(1);
            // Ordered outside the stopwatch; the load itself falls into the first of the timed
            // frames.
            OrderSceneLoad(target);
            slowest = std::max(slowest, MillisecondsOf([this] {
                                   for (int i = 0; i < SetUpFrames; ++i) _game->GetEngine().RunFrame();
                                   DrawGame();
                               }));
        }
        Note("scene_load_ms", slowest);
    }

    /// Draws some frames in each second of one battle, each beside a bare frame.
    void MeasureDrawing(int framesPerSecond) {
        double game = 0;
        double bare = 0;
        int frames = 0;
        for (const StagedBattle battle(*_game, _castle, _castle); !battle.IsOver(); ++frames) {
            RunFor(1.0 / framesPerSecond);
            game += MillisecondsOf([this] { DrawGame(); });
            bare += MillisecondsOf([this] {
                _bare->Present();
                _bare->AwaitDevice();
            });
        }
        Note("draw_ms", game / frames);
        Note("draw_over_bare", game / bare);
    }

    void MeasureBattles(int count) {
        constexpr int SettledAfter = 5;
        const double solverBefore = Physics::SolverSeconds();
        double realSeconds = 0;
        double gameSeconds = 0;
        double settledPages = 0;
        for (int number = 1; number <= count; ++number) {
            const StagedBattle battle(*_game, _castle, _castle);
            const auto fight = [&] {
                while (!battle.IsOver()) _game->Step();
            };
            // Staging happened in the constructor, so only the frames of the fight are timed. They
            // run without waiting for real time: 100 game seconds in 4 real ones give a factor of
            // 25.
            realSeconds += MillisecondsOf(fight) / 1e3;
            gameSeconds += battle.Seconds();
            DrawGame();
            // Memory growth is counted from the end of the fifth battle, so what the first ones
            // allocate for good does not show as growth. From 10,000 pages to 10,200 is 2 percent.
            // A count below five would leave the base at zero.
            if (number == SettledAfter) settledPages = ResidentPages();
        }
        Note("sim_over_physics", realSeconds / (Physics::SolverSeconds() - solverBefore));
        Note("realtime_factor", gameSeconds / realSeconds);
        Note("rss_growth_percent", (ResidentPages() / settledPages - 1) * 100);
        Figures["battles"] = count;

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in KiB, so this makes it MiB.
        Note("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    }

private:
    void RunFor(double seconds) {
        for (int frames = RoundToInt(seconds / Engine::StandardFrame); frames > 0; --frames) _game->Step();
    }

    void DrawGame() {
        Renderer::Current()->Present();
        _bare->AwaitDevice();
    }

    // Declared ahead of the game, so it is destroyed after it and the game never outlives its user
    // folder.
    TemporaryFolder _userFolder;
    std::string _castle;
    std::optional<Application> _game;
    std::optional<BareFrame> _bare;
};

/// Lets another life of the game fill the picture cache, so that this one starts as a player's second start does.
void WarmPictureCache() {
    const pid_t child = fork();
    if (child == 0) {
        {
            Benchmark rehearsal;
            rehearsal.MeasureSceneLoads();
            rehearsal.MeasureDrawing(1);
        }
        // _exit runs no destructors, which is why the block above has to end first: it closes the
        // game and deletes its folder.
        _exit(0);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("The game could not be run");
}

/// Each in a life of the game of its own, before this one starts its own game.
Value MeasureScreens(bool quick) {
    const double seconds = quick ? 3 : 10;
    Value screens;
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1920, 1080), Vec2i(2560, 1440), Vec2i(3840, 2160)})
        screens[fmt::format("{}x{}", size.x, size.y)] = ScreenBenchmark::Run(size, seconds);
    return screens;
}

} // namespace

void Bench(bool quick) {
    WarmPictureCache();
    // Taken before the screens are measured, so their load is not part of it.
    const std::string load = Split(ReadFile("/proc/loadavg"), ' ').at(0);
    Value screens = MeasureScreens(quick);
    Benchmark benchmark;
    benchmark.Figures["screens"] = std::move(screens);
    benchmark.Note("load_average", std::stod(load));
    benchmark.MeasureSaving();
    benchmark.MeasureSceneLoads();
    benchmark.MeasureDrawing(quick ? 4 : 20);
    benchmark.MeasureBattles(quick ? 7 : 50);
    benchmark.Note("opponents_100k_over_1k", OpponentBenchmark::Run().Ratio());
    fmt::print("{}\n", WriteJson(benchmark.Figures));
}

} // namespace tarnhold
