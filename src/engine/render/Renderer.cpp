#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/DeviceTexture.h"

namespace tarnhold {
namespace {

Renderer* current = nullptr;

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

void Renderer::Present() {
    if (_window.IsMinimised()) return;
    Pictures().BeginFrame(Atlas::Priority::Smooth);
    Draw(Screen::Size(), [this](Painter& painter) { DrawFrame(painter); });
    SDL_RenderPresent(_window.Device().get());
}

Picture Renderer::Capture() {
    return Paint(Screen::Size(), [this](Painter& painter) { DrawFrame(painter); });
}

Picture Renderer::Photograph(const Camera& camera, Vec2i size) {
    return Paint(size, [&](Painter& painter) { DrawView(painter, camera, {{0, 0}, painter.Size()}); });
}

Picture Renderer::Paint(Vec2i size, const Drawing& drawing) {
    Pictures().BeginFrame(Atlas::Priority::Sharp);
    SDL_Renderer* device = _window.Device().get();
    // Destroying a target sends drawing back to the window.
    const auto target = MakeDeviceTexture(_window.Device(), size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(device, target.get());
    Draw(size, drawing);

    Picture picture(size.x, size.y);
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Pixels.data(), picture.Stride()) != 0)
        throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    return picture;
}

Atlas& Renderer::Pictures() {
    if (!_atlas) _atlas = std::make_unique<Atlas>(_window.Device(), _window.Options().CacheFolder);
    return *_atlas;
}

void Renderer::Draw(Vec2i size, const Drawing& drawing) {
    SDL_Renderer* device = _window.Device().get();
    SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
    Painter painter(_window.Device(), Pictures(), size);
    drawing(painter);
}

void Renderer::DrawFrame(Painter& painter) const {
    for (const Camera* camera : Camera::All()) DrawView(painter, *camera, camera->PixelRect());
    if (_drawInterface) _drawInterface(painter);
}

} // namespace tarnhold
