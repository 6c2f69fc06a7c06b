#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/DeviceTexture.h"

namespace tarnhold {
namespace {

Renderer* current = nullptr;

/// While nobody touches the game, frames are shown at this rate, unless something on screen has moved this far, in
/// pixels, since the last one shown.
constexpr auto CalmFrame = std::chrono::microseconds(1'000'000 / 10);
constexpr float FastMove = 8;

void DrawView(Painter& painter, const Camera& camera, const Rect& pixels) {
    painter.PushClip(pixels);
    if (!camera.Stage.WasSet() && camera.Background != Color::Black()) painter.FillRect(pixels, {}, camera.Background);
    DrawList(camera).Draw(painter, camera.ViewOnto(pixels));
    painter.PopClip();
}

} // namespace

Renderer::Renderer(Window& window, Drawing drawInterface) : _window(window), _drawInterface(std::move(drawInterface)) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

bool Renderer::Present(bool calm) {
    if (_window.IsMinimised()) return false;
    Pictures().BeginFrame(Atlas::Priority::Smooth);
    const Vec2i size(Screen::Size());
    FrameRecord frame = Record(size, [this](Painter& painter) { DrawFrame(painter); });
    const auto now = std::chrono::steady_clock::now();
    FrameRecord::Difference difference;
    if (MustRedraw(size) || !_shown)
        difference.Damage = {{0, 0, size.x, size.y}};
    else
        difference = FrameRecord::Compare(*_shown, frame, size);
    if (difference.Damage.empty()) return false;
    // The frame on screen is kept, and the next is measured against it, so that slow changes add up until they show.
    if (calm && difference.Moved < FastMove && now - _shownAt < CalmFrame) return false;

    SDL_Renderer* device = _window.Device().get();
    SDL_SetRenderTarget(device, _canvas.get());
    for (const SDL_Rect& area : difference.Damage) {
        SDL_RenderSetClipRect(device, &area);
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(device, &area);
        frame.Replay(device, area);
    }
    SDL_SetRenderTarget(device, nullptr);
    SDL_RenderCopy(device, _canvas.get(), nullptr, nullptr);
    SDL_RenderPresent(device);
    _shown = std::make_unique<FrameRecord>(std::move(frame));
    _shownAt = now;
    ++_presented;
    return true;
}

/// When the canvas is new, or when the atlas dropped pictures whose place a new one may now have taken.
bool Renderer::MustRedraw(Vec2i size) {
    const uint64_t generation = std::exchange(_atlasGeneration, Pictures().Generation());
    if (!_canvas || _canvasSize != size) {
        _canvas = MakeDeviceTexture(_window.Device(), size, SDL_TEXTUREACCESS_TARGET);
        // It is copied pixel for pixel, which the software renderer does quickest without a filter.
        SDL_SetTextureBlendMode(_canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_canvas.get(), SDL_ScaleModeNearest);
        _canvasSize = size;
        _invalid = true;
    }
    return std::exchange(_invalid, false) || generation != _atlasGeneration;
}

Picture Renderer::Capture() {
    return Paint(Screen::Size(), [this](Painter& painter) { DrawFrame(painter); });
}

Picture Renderer::Photograph(const Camera& camera, Vec2i size) {
    return Paint(size, [&](Painter& painter) { DrawView(painter, camera, {{0, 0}, painter.Size()}); });
}

Picture Renderer::Paint(Vec2i size, const Drawing& drawing) {
    Pictures().BeginFrame(Atlas::Priority::Sharp);
    FrameRecord frame = Record(size, drawing);
    SDL_Renderer* device = _window.Device().get();
    // Destroying a target sends drawing back to the window.
    const auto target = MakeDeviceTexture(_window.Device(), size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(device, target.get());
    SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
    frame.Replay(device);
    return ReadBack(size);
}

Picture Renderer::Shown() {
    if (!_canvas) return {};
    SDL_Renderer* device = _window.Device().get();
    SDL_SetRenderTarget(device, _canvas.get());
    Picture picture = ReadBack(_canvasSize);
    SDL_SetRenderTarget(device, nullptr);
    return picture;
}

Picture Renderer::ReadBack(Vec2i size) {
    Picture picture(size.x, size.y);
    if (SDL_RenderReadPixels(_window.Device().get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Pixels.data(),
                             picture.Stride()) != 0)
        throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    return picture;
}

Atlas& Renderer::Pictures() {
    if (!_atlas) _atlas = std::make_unique<Atlas>(_window.Device(), _window.Options().CacheFolder);
    return *_atlas;
}

/// A frame that needs new pictures is drawn twice: first to learn which, so that they are made side by side.
FrameRecord Renderer::Record(Vec2i size, const Drawing& drawing) {
    const auto draw = [&] {
        FrameRecord frame;
        Painter painter(_window.Device(), Pictures(), size, frame);
        drawing(painter);
        return frame;
    };
    Pictures().Gather();
    FrameRecord first = draw();
    return Pictures().MakeGathered() ? draw() : first;
}

void Renderer::DrawFrame(Painter& painter) const {
    for (const Camera* camera : Camera::All()) DrawView(painter, *camera, camera->PixelRect());
    if (_drawInterface) _drawInterface(painter);
}

} // namespace tarnhold
