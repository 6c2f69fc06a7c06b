#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace tarnhold {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
    default: return;
    }
}

void PollEvents(Engine& engine, Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            World::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window, engine);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            window.SetFullscreen(!window.IsFullscreen());
        } else {
            Input::Translate(event);
        }
    }
}

} // namespace

void RunMainLoop(Engine& engine, Window& window, Renderer& renderer) {
    // Some drivers promise to wait for the display and then do not.
    constexpr Duration ShortestFrame(1.0f / 250);

    auto frameStart = SteadyClock::now();
    bool isPaused = false;
    while (!World::IsQuitting()) {
        const bool displayPaces = window.HasVsync() && !window.IsMinimised();
        std::this_thread::sleep_for((displayPaces ? ShortestFrame : Duration(Engine::StandardFrame)) -
                                    (SteadyClock::now() - frameStart));
        const auto previousStart = std::exchange(frameStart, SteadyClock::now());

        PollEvents(engine, window);
        // Not by events: a window is also "restored" from being maximised, and may come back maximised instead.
        if (std::exchange(isPaused, window.IsMinimised()) != window.IsMinimised()) engine.SetPaused(isPaused);
        window.Refresh();
        engine.RunFrame(Duration(frameStart - previousStart).count(), [&] { renderer.Present(); });
    }
}

} // namespace tarnhold
