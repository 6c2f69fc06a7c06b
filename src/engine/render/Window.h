#pragma once

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace tarnhold {

struct WindowOptions {
    std::string Title;
    Vec2i Size = Screen::ReferenceSize;
    /// Borderless, at the desktop's resolution.
    bool Fullscreen = false;
    /// Shows nothing and needs no display; OpenGL is only started when something is drawn.
    bool Offscreen = false;
    /// Where rasterised pictures are kept between runs; empty keeps none.
    std::filesystem::path CacheFolder;
    Sprite Icon;
};

/// The game's resizable, high-DPI window. There is one at a time. Its events are for the input system to poll.
class Window final {
public:
    /// Throws `std::runtime_error`, worded for the player, when there is no display or no OpenGL.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowOptions& Options() const { return _options; }

    /// Brings `Screen` up to date with the window. Call it before each frame.
    void Refresh();
    bool IsMinimised() const;
    /// Neither minimised nor hidden; a window that shows nothing anyway counts as visible.
    bool IsVisible() const;
    /// False when presenting does not wait for the display, so that the caller must pace the frames itself.
    bool HasVsync() const { return _vsync; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Starts OpenGL if that has not happened yet.
    const std::shared_ptr<SDL_Renderer>& Device();

private:
    void Open();
    void SetIcon(Sprite icon);

    WindowOptions _options;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _device;
    bool _vsync = false;
    /// Where the window was and how large, before it filled the screen.
    Vec2i _windowedPosition{0};
    Vec2i _windowedSize{0};
};

} // namespace tarnhold
