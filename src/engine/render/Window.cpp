#include "engine/render/Window.h"

#include "engine/render/pictures/Rasteriser.h"
#include "engine/render/pictures/SpriteSource.h"

#include <SDL.h>

namespace tarnhold {
namespace {

constexpr Vec2i SmallestSize{480, 270};
constexpr int IconSide = 128;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Where there is no display, SDL quietly falls back on one of these.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing polls for a request to quit, so signals must keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (!driverWasChosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
}

} // namespace

Window::Window(WindowOptions options) : _options(std::move(options)) {
    Screen::SetSize(_options.Size);
    if (_options.Offscreen) return;
    Open();
    // Filling the screen goes the way that F11 goes, which also holds where no window manager carries out the request.
    if (_options.Fullscreen) SetFullscreen(true);
    Refresh();
}

Window::~Window() = default;

void Window::Open() {
    StartVideo(_options.Offscreen);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    _window.reset(SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.Size.x, _options.Size.y, flags),
                  [](SDL_Window* window) {
                      if (window) SDL_DestroyWindow(window);
                      SDL_QuitSubSystem(SDL_INIT_VIDEO);
                  });
    if (!_window) Fail("The window cannot be opened");

    // SDL's software renderer will not do: it cannot blend premultiplied colours.
    const Uint32 vsync = _options.Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* device =
        SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!device) Fail("The game needs OpenGL, which cannot be started");
    _device.reset(device, SDL_DestroyRenderer);
    if (_options.Offscreen) return;

    SDL_RendererInfo info{};
    _vsync = SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    if (_options.Icon) SetIcon(_options.Icon);
}

void Window::SetIcon(Sprite icon) {
    Picture picture = icon.Source()->Draw(Rasteriser(), {Vec2i(IconSide)});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Width, picture.Height, 32,
                                                              picture.Stride(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Refresh() {
    if (_options.Offscreen || IsMinimised()) return;
    Vec2i pixels, points;
    SDL_GetWindowSizeInPixels(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    Screen::SetSize(pixels, static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1)));
}

bool Window::IsMinimised() const {
    return _window && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsVisible() const {
    return !_window || (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::IsFullscreen() const {
    return _window && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    if (_options.Offscreen || fullscreen == IsFullscreen()) return;
    SDL_Window* window = _window.get();
    // Without a window manager nobody carries out the request to fill the screen, yet SDL takes the window for the
    // screen's size, and the picture would be cropped to the old window. So the window is first made as large as the
    // screen, and afterwards given its old place and size back, which the display does by itself.
    if (fullscreen) {
        SDL_GetWindowPosition(window, &_windowedPosition.x, &_windowedPosition.y);
        SDL_GetWindowSize(window, &_windowedSize.x, &_windowedSize.y);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        if (_windowedSize.x > 0) {
            SDL_SetWindowSize(window, _windowedSize.x, _windowedSize.y);
            SDL_SetWindowPosition(window, _windowedPosition.x, _windowedPosition.y);
        }
    }
}

const std::shared_ptr<SDL_Renderer>& Window::Device() {
    if (!_device) Open();
    return _device;
}

} // namespace tarnhold
