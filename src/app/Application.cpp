/*
 * Puts the layers together and runs frames, in real time through `Run` or one by one through
 * `Step`, both on the same engine. A frame begins with a platform update, through the hook set in
 * the constructor. Without a server address the constructor also starts a server in this process
 * and then points the platform at it. A fault in a data file stops `Run`, which still goes through
 * `Quit`.
 */
#include "app/Application.h"

#include "core/DataFault.h"
#include "core/Files.h"
#include "core/Strings.h"
#include "engine/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "game/framework/popups/PopupManager.h"
#include "server/Realm.h"

namespace tarnhold {
namespace {

using namespace std::chrono_literals;

constexpr auto LongestWaitAtQuit = 2s;
/// Longer than any request's own time-out.
constexpr auto LongestWaitInStep = 60s;

WindowOptions WindowFor(const ApplicationOptions& options) {
    return {.Title = "Tarnhold",
            .Size = options.Size,
            .Fullscreen = options.Fullscreen,
            .Offscreen = options.Offscreen,
            .CacheFolder = Paths::Cache(),
            .Icon = options.Offscreen ? Sprite() : Sprite::Named("icon")};
}

std::string Routed(const ApplicationOptions& options, const std::string& serverUrl) {
    return options.RouteToServer && !serverUrl.empty() ? options.RouteToServer(serverUrl) : serverUrl;
}

} // namespace

// Members are built in the order the class declares them, whatever the order here: `_server` is
// still null when `_platform` gets its address and, being destroyed last, it outlives the platform
// that talks to it.
Application::Application(const ApplicationOptions& options)
    : _platform({options.UserFolder, Routed(options, options.ServerUrl), !options.Offscreen}),
      _window(WindowFor(options)), _renderer(_window, Ui::Draw) {
    // Only now, with the user folder locked, is it safe to write there.
    Log::OpenFile(options.UserFolder / "tarnhold.log");
    Log::Info("Tarnhold {}", TARNHOLD_VERSION);
    if (const std::string& mishap = _platform.Device.IdentityMishap(); !mishap.empty()) Log::Warning("{}", mishap);
    if (options.ServerUrl.empty()) {
        _server = std::make_unique<server::Server>(
            server::ServerOptions{.DatabaseFile = options.UserFolder / "server.db", .MayWorkInMemory = true});
        _server->Start();
        // The platform was built with an empty address in this case, so it learns the real one
        // here.
        _platform.Backend.SetServerUrl(Routed(options, _server->Url()));
        _server->Administer([](server::Realm& realm) {
            if (realm.Database.HasLostPlayersRecords()) PopupManager::TellInKingdom(LocalizationKey::ServerRecordsLost);
        });
    }
    Audio::Open(options.Mute);

    _window.Refresh();
    // Set before the first frame below, so that this one updates the platform too.
    _engine.OnFrameBegin = [this] { _platform.Update(); };
    World::LoadScene(options.FirstScene);
    _engine.RunFrame();
    _engine.SetFocus(true);
}

Application::~Application() {
    Audio::Close();
}

bool Application::Run() {
    // Data is read when it is first needed, mostly in a callback whose exception ends only itself. Playing on would
    // leave the player waiting for something that was never made.
    RunMainLoop(_engine, _window, _renderer, [] { return DataFault::First().empty(); });
    Quit();
    return DataFault::First().empty();
}

void Application::Step() {
    using namespace std::chrono;
    // When frames are not held for answers, the wait covers what is left of the current one: 5 ms
    // into a frame of 16.7 ms it is 12 ms, rounded up.
    if (_platform.HasRequestsInFlight() && _holdsFramesForAnswers)
        _platform.WaitForRequests(LongestWaitInStep);
    else if (_platform.HasRequestsInFlight())
        _platform.WaitForRequests(
            ceil<milliseconds>(_frameStart + duration<double>(Engine::StandardFrame) - steady_clock::now()));
    _frameStart = steady_clock::now();
    _engine.RunFrame();
}

void Application::Quit() {
    _engine.AnnounceQuit();
    _platform.WaitForRequests(LongestWaitAtQuit);
}

Vec2i ParseScreenSize(const std::string& text) {
    constexpr int Smallest = 240;
    constexpr int Largest = 8192;
    const auto sides = Split(text, 'x');
    // Text that is no number becomes 0 and fails the range check. The count of parts matters too:
    // "720" alone has the same front and back and would otherwise pass as 720 by 720.
    const Vec2i size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < Smallest || std::max(size.x, size.y) > Largest)
        throw std::invalid_argument(fmt::format("A size is WIDTHxHEIGHT, each from {} to {}", Smallest, Largest));
    return size;
}

} // namespace tarnhold
