#pragma once

#include "core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace tarnhold {

/// Pixels that a `Painter` can draw. Copies share them. It can be made and dropped at any time, also without a window:
/// the pixels go to the graphics card when they are first drawn.
class Texture final {
public:
    Texture() = default;
    explicit Texture(Picture picture);
    /// Copies premultiplied 0xAARRGGBB pixels, top row first, with `stride` bytes to a row: a Cairo image's data.
    Texture(const void* pixels, int width, int height, int stride);

    explicit operator bool() const { return _shared != nullptr; }
    Vec2i Size() const;

private:
    friend class Painter;
    struct Shared;

    std::shared_ptr<SDL_Texture> UploadedTo(const std::shared_ptr<SDL_Renderer>& device) const;

    std::shared_ptr<Shared> _shared;
};

} // namespace tarnhold
