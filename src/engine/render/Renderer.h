#pragma once

#include "core/Math.h"
#include "engine/render/pictures/Picture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct SDL_Texture;

namespace tarnhold {

class Atlas;
class Camera;
class FrameRecord;
class Painter;
class Window;

/// Draws frames: what each camera sees, then the interface on top. There is one at a time, and its window outlives it.
/// The window's picture is kept on a canvas, and each frame fills again only where it differs from the last; a frame
/// that differs everywhere at the canvas's own size goes straight to the window.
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

    /// Draws a frame and shows it, unless it looks as the one on screen does. Answers whether it showed one. When
    /// `calm`, as while nobody touches the game, a frame that is not a pixel away from the one on screen waits a
    /// little. Does nothing while the window is minimised.
    bool Present(bool calm = false);
    /// Has the next `Present` show the whole frame, as after the window system lost the picture.
    void Invalidate() { _invalid = true; }
    /// Frames shown so far.
    int64_t PresentedFrames() const { return _presented; }
    /// What the window shows since the last `Present`.
    Picture Shown();
    /// Draws a frame into a picture of the screen's size.
    Picture Capture();
    /// Draws one camera's view into a picture.
    Picture Photograph(const Camera& camera, Vec2i size);
    /// Lets `drawing` paint on a black picture.
    Picture Paint(Vec2i size, const Drawing& drawing);

    /// On a window with more pixels than this scale leaves, the world is drawn smaller and stretched over it, under an
    /// interface drawn at the window's own resolution.
    static float WorldScale(Vec2i size);

private:
    struct Frame;

    Atlas& Pictures();
    Picture ReadBack(Vec2i size);
    using Deadline = std::chrono::steady_clock::time_point;
    std::optional<FrameRecord> Record(Vec2i size, const Drawing& drawing, Deadline deadline = Deadline::max());
    void DrawFrame(Painter& painter) const;
    void DrawWorld(Painter& painter, float scale) const;
    /// Whether the canvas must be drawn afresh.
    bool MustRedraw(Vec2i size);

    Window& _window;
    Drawing _drawInterface;
    std::unique_ptr<Atlas> _atlas;
    /// What the window shows, and what was drawn on it.
    std::shared_ptr<SDL_Texture> _canvas;
    Vec2i _canvasSize{0};
    std::unique_ptr<Frame> _shown;
    /// The last frame drawn, when it was not shown.
    std::unique_ptr<Frame> _unshown;
    std::chrono::steady_clock::time_point _shownAt;
    uint64_t _atlasGeneration = 0;
    bool _invalid = true;
    /// When the frame on screen went straight to the window, the canvas still holds an older one.
    bool _canvasIsBehind = false;
    int _framesWaited = 0;
    int64_t _presented = 0;
};

} // namespace tarnhold
