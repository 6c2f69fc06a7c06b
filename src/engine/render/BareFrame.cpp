/*
 * Draws a fixed scene directly through SDL as a yardstick for frame times. The constructor makes
 * both textures once, `Present` only copies them and shows the frame, and `AwaitDevice` blocks
 * until the drawing is done.
 */
#include "engine/render/BareFrame.h"

#include "core/Random.h"
#include "engine/render/Window.h"

#include <SDL.h>

namespace tarnhold {
namespace {

constexpr int SpriteCount = 1000;
constexpr int SpriteSide = 64;

std::shared_ptr<SDL_Texture> MakeTexture(SDL_Renderer* device, Vec2i size, uint32_t color, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    const std::vector<uint32_t> pixels(static_cast<size_t>(size.x * size.y), color);
    // The last argument is the length of a row in bytes: 256 for a sprite 64 pixels wide.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * static_cast<int>(sizeof color));
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

} // namespace

// `_device` is declared before the textures, so it is ready when they are made and released after
// them.
BareFrame::BareFrame(Window& window)
    : _device(window.Device()), _background(MakeTexture(_device.get(), Screen::Size(), 0xff3f8fd8, SDL_BLENDMODE_NONE)),
      _sprite(MakeTexture(_device.get(), Vec2i(SpriteSide), 0xc0c98d4b, SDL_BLENDMODE_BLEND)) {}

void BareFrame::Present() const {
    SDL_RenderCopy(_device.get(), _background.get(), nullptr, nullptr);
    const Vec2i room = Vec2i(Screen::Size()) - SpriteSide;
    // The same seed in every call gives each frame the same places and angles.
    Random random(1);
    for (int i = 0; i < SpriteCount; ++i) {
        const SDL_Rect place{random.Int(0, room.x), random.Int(0, room.y), SpriteSide, SpriteSide};
        SDL_RenderCopyEx(_device.get(), _sprite.get(), nullptr, &place, random.Float(0, 360), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(_device.get());
}

void BareFrame::AwaitDevice() const {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    // Reading back makes SDL flush its queue and wait for the result; the pixel itself is not
    // used.
    SDL_RenderReadPixels(_device.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace tarnhold
