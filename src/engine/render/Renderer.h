#pragma once

#include "engine/core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <functional>
#include <memory>

namespace tarnhold {

class Atlas;
class Camera;
class Painter;
class Window;

/// Draws frames: what each camera sees, then the interface on top. There is one at a time, and its window outlives it.
class Renderer final {
public:
    using Drawing = std::function<void(Painter&)>;

    /// `drawInterface` is called in every frame, after the cameras.
    explicit Renderer(Window& window, Drawing drawInterface = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Null when there is none, as in most tests.
    static Renderer* Current();

    /// Draws a frame and shows it. Does nothing while the window is minimised.
    void Present();
    /// Draws a frame into a picture of the screen's size.
    Picture Capture();
    /// Draws one camera's view into a picture.
    Picture Photograph(const Camera& camera, Vec2i size);
    /// Lets `drawing` paint on a black picture.
    Picture Paint(Vec2i size, const Drawing& drawing);

private:
    Atlas& Pictures();
    void Draw(Vec2i size, const Drawing& drawing);
    void DrawFrame(Painter& painter) const;

    Window& _window;
    Drawing _drawInterface;
    std::unique_ptr<Atlas> _atlas;
};

} // namespace tarnhold
