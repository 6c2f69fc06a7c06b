#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <thread>

namespace tarnhold {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// Out of focus, the game goes on at its usual pace but shows only this many frames a second; out of sight, none.
constexpr float BackgroundFramesPerSecond = 1;
/// After the player's last touch, frames are shown at the full rate for this long; and always while bodies fall or fly.
constexpr auto AttentionTime = std::chrono::seconds(2);

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine, Renderer& renderer) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
    // The window system may have lost the picture, and the canvas must be shown whole again.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: return renderer.Invalidate();
    default: return;
    }
}

/// Answers whether the player did anything.
bool PollEvents(Engine& engine, Window& window, Renderer& renderer) {
    bool touched = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        touched = touched || event.type != SDL_WINDOWEVENT;
        if (event.type == SDL_QUIT) {
            World::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window, engine, renderer);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            window.SetFullscreen(!window.IsFullscreen());
        } else {
            Input::Translate(event);
        }
    }
    return touched;
}

} // namespace

void RunMainLoop(Engine& engine, Window& window, Renderer& renderer, const std::function<bool()>& keepRunning) {
    // Some drivers promise to wait for the display and then do not.
    constexpr Duration ShortestFrame(1.0f / 250);
    constexpr Duration BackgroundFrame(1.0f / BackgroundFramesPerSecond);

    auto frameStart = SteadyClock::now();
    auto lastShown = frameStart;
    auto lastTouched = frameStart;
    bool isPaused = false;
    bool displayPaced = false;
    while (!World::IsQuitting() && (!keepRunning || keepRunning())) {
        std::this_thread::sleep_for((displayPaced ? ShortestFrame : Duration(Engine::StandardFrame)) -
                                    (SteadyClock::now() - frameStart));
        const auto previousStart = std::exchange(frameStart, SteadyClock::now());

        if (PollEvents(engine, window, renderer)) lastTouched = frameStart;
        // Not by events: a window is also "restored" from being maximised, and may come back maximised instead.
        if (std::exchange(isPaused, window.IsMinimised()) != window.IsMinimised()) engine.SetPaused(isPaused);
        window.Refresh();
        const bool mayShow = window.IsVisible() && (World::HasFocus() || frameStart - lastShown >= BackgroundFrame);
        bool shown = false;
        engine.RunFrame(Duration(frameStart - previousStart).count(), [&] {
            if (mayShow) shown = renderer.Present(frameStart - lastTouched > AttentionTime && Physics::IsAtRest());
        });
        if (shown) lastShown = frameStart;
        displayPaced = shown && window.HasVsync();
    }
}

} // namespace tarnhold
