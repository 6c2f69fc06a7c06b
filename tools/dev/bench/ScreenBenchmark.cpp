/*
 * Plays the game in a child process at one window size and reports how much processor time, how
 * many frames and how much memory it needs. Run forks; the child builds a Session, goes through
 * its measurements in Measure's fixed order and writes the result as JSON into a pipe, which the
 * parent reads to the end before it collects the child's exit status. Play and Watch both drive
 * the game through RunMainLoop in real time, while LongestFirstFrame runs the frames itself to
 * time them one by one.
 */
#include "dev/bench/ScreenBenchmark.h"

#include "app/Application.h"
#include "core/Files.h"
#include "core/Json.h"
#include "dev/StagedBattle.h"
#include "dev/TemporaryFolder.h"
#include "dev/bench/SceneLoad.h"
#include "engine/MainLoop.h"
#include "engine/Scene.h"
#include "game/framework/popups/ExitConfirmationPopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/state/StateManager.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace tarnhold {
namespace {

using Stopwatch = std::chrono::steady_clock;

double Seconds(Stopwatch::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// User and system time of all threads together, so over an interval it can grow faster than the
// wall clock.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Rounded(double figure) {
    return std::round(figure * 100) / 100;
}

/// The game as a player runs it, on a late save.
class Session final {
public:
    /// Longer than the game waits after a touch before it rests, and than a popup takes to open.
    static constexpr double Settle = 5;

    explicit Session(Vec2i size) {
        const auto project = Paths::Data().parent_path();
        std::filesystem::copy(project / "tests/play/saves/veteran", _userFolder.Path());
        _castle = ReadFile(project / "tools/dev/bench/castle.json");
        Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc));
        Random::Rules().Seed(1);
        const char* display = std::getenv("DISPLAY");
        _inWindow = display && *display;
        _game.emplace(
            ApplicationOptions{.UserFolder = _userFolder.Path(), .Size = size, .Mute = true, .Offscreen = !_inWindow});
        while (!StateManager::Instance || StateManager::Instance->CurrentState != GameState::Kingdom) {
            if (Time::Now() > 60) throw std::runtime_error("The game did not reach the kingdom");
            _game->Step();
        }
    }

    bool InWindow() const { return _inWindow; }

    /// The longest frame, drawing included, from the order to load a scene until it has been shown a few times; and
    /// the longest time that drawing one of those frames took.
    std::pair<double, double> LongestFirstFrame() {
        constexpr int FramesWatched = 6;
        double longest = 0, longestDrawing = 0;
        // The kingdom is the last of TimedScenes, so the wait after the loop ends in the state
        // from which the next measurement starts.
        for (const NextGameState target : TimedScenes) {
            Play(1);
            OrderSceneLoad(target);
            for (int i = 0; i < FramesWatched; ++i) {
                const auto start = Stopwatch::now();
                // Drawing happens inside RunFrame, so its time is part of the frame's; the two
                // maxima may come from different frames.
                _game->GetEngine().RunFrame(Engine::StandardFrame, [&] {
                    const auto drawing = Stopwatch::now();
                    Renderer::Current()->Present();
                    longestDrawing = std::max(longestDrawing, Seconds(Stopwatch::now() - drawing) * 1e3);
                });
                longest = std::max(longest, Seconds(Stopwatch::now() - start) * 1e3);
            }
        }
        while (StateManager::Instance->CurrentState != GameState::Kingdom) _game->Step();
        return {longest, longestDrawing};
    }

    /// Plays in real time, as the game's own loop does, for `seconds`.
    void Play(double seconds, const std::function<bool()>& keepGoing = {}) {
        const auto end =
            Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(seconds));
        RunMainLoop(_game->GetEngine(), _game->GetWindow(), *Renderer::Current(),
                    [&] { return Stopwatch::now() < end && (!keepGoing || keepGoing()); });
    }

    /// Cores busy and frames shown a second, and the processor time that a frame shown took, after `settle` seconds
    /// of the same loop, which keeps track of when the player last touched it.
    Value Watch(double settle, double seconds, const std::function<bool()>& keepGoing = {}) {
        double processor = 0;
        int64_t shown = 0;
        auto start = Stopwatch::now();
        bool settled = false;
        // Fixed before start is moved, so settling does not shorten the watch: 5 s to settle and
        // 10 s to watch end 15 s after the call.
        const auto end =
            start + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(settle + seconds));
        RunMainLoop(_game->GetEngine(), _game->GetWindow(), *Renderer::Current(), [&] {
            const auto now = Stopwatch::now();
            // The first pass after settling takes the baselines, once; the figures below are
            // differences from them.
            if (!settled && Seconds(now - start) >= settle) {
                settled = true;
                start = now;
                processor = ProcessorSeconds();
                shown = Renderer::Current()->PresentedFrames();
            }
            return now < end && (!keepGoing || keepGoing());
        });
        // With 2 s of processor time and 300 frames in 10 s this gives 0.2 cores, 30 frames a
        // second and 6.67 ms a frame. Without a frame shown the last figure is 0 instead of a
        // division by zero.
        const double wall = Seconds(Stopwatch::now() - start);
        const double busy = ProcessorSeconds() - processor;
        const auto frames = static_cast<double>(Renderer::Current()->PresentedFrames() - shown);
        Value figures;
        figures["cores"] = Rounded(busy / wall);
        figures["fps"] = Rounded(frames / wall);
        figures["cpu_ms_per_frame_shown"] = Rounded(frames > 0 ? busy / frames * 1e3 : 0);
        return figures;
    }

    Value WatchIdleKingdom(double seconds) { return Watch(Settle, seconds); }

    Value WatchOutOfFocus(double seconds) {
        _game->GetEngine().SetFocus(false);
        Value figures = Watch(Settle, seconds);
        // Without this the popup and the battle would be watched out of focus too.
        _game->GetEngine().SetFocus(true);
        return figures;
    }

    Value WatchPopup(double seconds) {
        ExitConfirmationPopup& popup = *PopupManager::Instance->ExitConfirmationPopup;
        popup.ShowPopup();
        Value figures = Watch(Settle, seconds);
        // Hidden again so that it does not stay open over the scenes that follow.
        popup.Object().SetActive(false);
        return figures;
    }

    /// From the moment the islands have met.
    Value WatchBattle(double seconds) {
        constexpr double Approach = 4;
        const StagedBattle battle(*_game, _castle, _castle);
        return Watch(Approach, seconds, [&] { return !battle.IsOver(); });
    }

private:
    TemporaryFolder _userFolder;
    std::string _castle;
    bool _inWindow = false;
    std::optional<Application> _game;
};

// The idle states come first because they need the kingdom, where the session starts. The battle
// is last, as nothing here leads back from it to the kingdom, and the peak of memory is read once
// everything has run.
Value Measure(Vec2i size, double seconds) {
    Session session(size);
    Value figures;
    figures["window"] = session.InWindow();
    figures["idle_kingdom"] = session.WatchIdleKingdom(seconds);
    figures["out_of_focus"] = session.WatchOutOfFocus(seconds);
    figures["idle_popup"] = session.WatchPopup(seconds);
    const auto [firstFrame, firstDrawing] = session.LongestFirstFrame();
    figures["first_frame_ms"] = Rounded(firstFrame);
    figures["first_frame_drawing_ms"] = Rounded(firstDrawing);
    figures["battle"] = session.WatchBattle(seconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures["peak_rss_mb"] = Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
    return figures;
}

} // namespace

Value ScreenBenchmark::Run(Vec2i size, double seconds) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("Cannot measure the screens");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string answer;
        try {
            answer = WriteJson(Measure(size, seconds));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        const bool sent = write(channel[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        // Measure has returned or thrown by now, so its session and temporary folder are already
        // gone when _exit skips the destructors. An empty answer stands for a caught exception and
        // gives status 1.
        _exit(sent && !answer.empty() ? 0 : 1);
    }
    // The parent must give up its own writing end, or the reads below would never come to the end
    // of the data.
    close(channel[1]);
    std::string answer;
    char buffer[4096];
    // Emptied before waiting: an answer larger than the pipe holds would block the child in write
    // while the parent waited for it.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    // Staying at -1 also covers a failed fork, for which nothing is waited.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(fmt::format("The game could not be measured at {}x{}", size.x, size.y));
    return ParseJson(answer);
}

} // namespace tarnhold
