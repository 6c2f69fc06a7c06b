#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace tarnhold {

class Window;

/// What drawing is measured against: a background and 1,000 rotated 64 px sprites, with nothing but SDL.
class BareFrame final {
public:
    explicit BareFrame(Window& window);

    void Present() const;
    /// Returns once the device has really drawn what it was given, whoever gave it.
    void AwaitDevice() const;

private:
    std::shared_ptr<SDL_Renderer> _device;
    std::shared_ptr<SDL_Texture> _background;
    std::shared_ptr<SDL_Texture> _sprite;
};

} // namespace tarnhold
