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

/// While nobody touches the game, frames are shown at this rate, unless something moves fast: this far from one frame
/// to the next, or in all since the last one shown, in pixels of the reference screen.
constexpr auto CalmFrame = std::chrono::microseconds(1'000'000 / 10);
constexpr float FastMovePerFrame = 4;
constexpr float FastMove = 8;
/// The most pixels that the world is drawn with, in reference screens.
constexpr float MostWorldPixels = 1;
/// How long a frame may spend making pictures, and for how many frames in a row it may hold the screen still to do so.
constexpr auto PicturesPerFrame = std::chrono::milliseconds(20);
constexpr int MostFramesWaiting = 30;

/// Blackens the whole target: the device clears far faster than it fills a rectangle.
void Clear(SDL_Renderer* device) {
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
}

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

/// The world, and the interface when it is drawn apart from the world.
struct Renderer::Frame {
    FrameRecord World;
    FrameRecord Interface;
};

bool Renderer::Present(bool calm) {
    if (_window.IsMinimised()) return false;
    Pictures().BeginFrame(Atlas::Priority::Smooth);
    const Vec2i size(Screen::Size());
    const float scale = WorldScale(size);
    const Vec2i worldSize = scale < 1 ? Vec2i(glm::round(Vec2(size) * scale)) : size;
    // While a scene's pictures are being made, the screen keeps what it showed: the fade that covers a change of scene.
    const bool mayWait = _framesWaited < MostFramesWaiting;
    const Deadline deadline = mayWait ? std::chrono::steady_clock::now() + PicturesPerFrame : Deadline::max();
    auto frame = std::make_unique<Frame>();
    std::optional<FrameRecord> world, interface = FrameRecord();
    if (scale < 1) {
        world = Record(worldSize, [&](Painter& painter) { DrawWorld(painter, scale); }, deadline);
        if (world)
            interface = Record(
                size,
                [this](Painter& painter) {
                    if (_drawInterface) _drawInterface(painter);
                },
                deadline);
    } else {
        world = Record(size, [this](Painter& painter) { DrawFrame(painter); }, deadline);
    }
    if (!world || !interface) {
        ++_framesWaited;
        return false;
    }
    _framesWaited = 0;
    frame->World = std::move(*world);
    frame->Interface = std::move(*interface);

    const auto now = std::chrono::steady_clock::now();
    const bool whole = MustRedraw(worldSize) || !_shown;
    const auto compare = [&](Frame& before) {
        FrameRecord::Difference world = FrameRecord::Compare(before.World, frame->World, worldSize);
        const FrameRecord::Difference interface = FrameRecord::Compare(before.Interface, frame->Interface, size);
        world.Moved = std::max(world.Moved / scale, interface.Moved);
        return std::pair(world, interface.Damage.empty());
    };
    FrameRecord::Difference difference;
    bool interfaceIsSame = false;
    if (whole)
        difference.Damage = {{0, 0, worldSize.x, worldSize.y}};
    else
        std::tie(difference, interfaceIsSame) = compare(*_shown);
    if (difference.Damage.empty() && interfaceIsSame) return false;
    // The frame on screen is kept, and the next is measured against it, so that slow changes add up until they show.
    if (calm && !whole && now - _shownAt < CalmFrame) {
        const float reference = static_cast<float>(size.y) / static_cast<float>(Screen::ReferenceSize.y);
        const float lastStep = _unshown ? compare(*_unshown).first.Moved : difference.Moved;
        if (difference.Moved < FastMove * reference && lastStep < FastMovePerFrame * reference) {
            _unshown = std::move(frame);
            return false;
        }
    }

    SDL_Renderer* device = _window.Device().get();
    const SDL_Rect all{0, 0, worldSize.x, worldSize.y};
    const bool allNew = difference.Damage.size() == 1 && SDL_RectEquals(&difference.Damage[0], &all);
    if (scale >= 1 && allNew) {
        // A frame new everywhere, as in a battle, gains nothing from the canvas, whose copy onto the window costs a
        // sixth of the frame; the canvas is brought up to date when a frame needs it again.
        SDL_SetRenderTarget(device, nullptr);
        Clear(device);
        frame->World.Replay(device);
        _canvasIsBehind = true;
    } else {
        if (_canvasIsBehind) difference.Damage = {all};
        _canvasIsBehind = false;
        SDL_SetRenderTarget(device, _canvas.get());
        for (const SDL_Rect& area : difference.Damage) {
            if (difference.Damage.size() == 1 && SDL_RectEquals(&area, &all)) {
                Clear(device);
            } else {
                SDL_RenderSetClipRect(device, &area);
                SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
                SDL_RenderFillRect(device, &area);
            }
            frame->World.Replay(device, area);
        }
        SDL_SetRenderTarget(device, nullptr);
        SDL_SetTextureScaleMode(_canvas.get(), scale < 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_RenderCopy(device, _canvas.get(), nullptr, nullptr);
    }
    frame->Interface.Replay(device);
    SDL_RenderPresent(device);
    _shown = std::move(frame);
    _unshown.reset();
    _shownAt = now;
    ++_presented;
    return true;
}

/// The art is made for the reference screen; a world drawn with more pixels than that gains little that a player sees
/// in a moving scene, and costs the software renderer in proportion.
float Renderer::WorldScale(Vec2i size) {
    const float reference = static_cast<float>(Screen::ReferenceSize.x) * static_cast<float>(Screen::ReferenceSize.y);
    const float pixels = static_cast<float>(size.x) * static_cast<float>(size.y);
    return std::min(1.0f, std::sqrt(reference * MostWorldPixels / pixels));
}

void Renderer::DrawWorld(Painter& painter, float scale) const {
    for (const Camera* camera : Camera::All()) {
        const Rect pixels = camera->PixelRect();
        DrawView(painter, *camera, {pixels.Min * scale, pixels.Max * scale});
    }
}

/// When the canvas is new, or when the atlas dropped pictures whose place a new one may now have taken.
bool Renderer::MustRedraw(Vec2i size) {
    const uint64_t generation = std::exchange(_atlasGeneration, Pictures().Generation());
    if (!_canvas || _canvasSize != size) {
        _canvas = MakeDeviceTexture(_window.Device(), size, SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureBlendMode(_canvas.get(), SDL_BLENDMODE_NONE);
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
    FrameRecord frame = *Record(size, drawing);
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
    if (std::exchange(_canvasIsBehind, false) && _shown) {
        Clear(device);
        _shown->World.Replay(device);
    }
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

/// A frame that needs new pictures is drawn twice: first to learn which, so that they are made side by side. Null when
/// `deadline` came before they were all made.
std::optional<FrameRecord> Renderer::Record(Vec2i size, const Drawing& drawing, Deadline deadline) {
    const auto draw = [&] {
        FrameRecord frame;
        Painter painter(_window.Device(), Pictures(), size, frame);
        drawing(painter);
        return frame;
    };
    Pictures().Gather();
    FrameRecord first = draw();
    switch (Pictures().MakeGathered(deadline)) {
    case Atlas::Made::None: return first;
    case Atlas::Made::All: return draw();
    case Atlas::Made::Some: return std::nullopt;
    }
    return std::nullopt;
}

void Renderer::DrawFrame(Painter& painter) const {
    for (const Camera* camera : Camera::All()) DrawView(painter, *camera, camera->PixelRect());
    if (_drawInterface) _drawInterface(painter);
}

} // namespace tarnhold
