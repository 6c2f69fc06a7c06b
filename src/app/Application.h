#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "platform/Platform.h"
#include "server/Server.h"

namespace tarnhold {

struct ApplicationOptions {
    std::filesystem::path UserFolder;
    /// Empty runs a server inside the game, on loopback.
    std::string ServerUrl;
    Vec2i Size = Screen::ReferenceSize;
    bool Fullscreen = false;
    bool Mute = false;
    /// For tools and tests: no visible window, no browser and no desktop notifications.
    bool Offscreen = false;
    std::string FirstScene = "Intro";
    /// For tools that put something between the game and its server: the address to use in place of the server's.
    std::function<std::string(const std::string& serverUrl)> RouteToServer{};
};

/// The layers put together: the whole game, ready to run frames. There is one in the life of a process.
class Application final {
public:
    /// Runs the first frame too. Throws, in words for the player, when the game cannot start.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    /// Plays in real time until the player leaves. Answers false if a broken data file ended the game instead.
    [[nodiscard]] bool Run();
    /// One frame of a sixtieth of a second, without drawing. By default it waits until the requests in flight are
    /// answered; see `HoldFramesForAnswers`.
    void Step();
    /// False lets `Step` run on while answers are on their way, keeping real time as a player's frames would,
    /// so that time-outs and waits on a slow link last as long in the game as on the network.
    void HoldFramesForAnswers(bool holds) { _holdsFramesForAnswers = holds; }
    /// The orderly end: tells the game, and gives its last requests a moment.
    void Quit();

    Picture Screenshot() { return _renderer.Capture(); }
    Engine& GetEngine() { return _engine; }
    Window& GetWindow() { return _window; }
    /// Null when the game talks to another server.
    server::Server* EmbeddedServer() { return _server.get(); }

private:
    std::unique_ptr<server::Server> _server;
    platform::Platform _platform;
    Window _window;
    Renderer _renderer;
    Engine _engine;
    bool _holdsFramesForAnswers = true;
    std::chrono::steady_clock::time_point _frameStart{};
};

/// Reads "1280x720". Throws `std::invalid_argument`.
Vec2i ParseScreenSize(const std::string& text);

} // namespace tarnhold
