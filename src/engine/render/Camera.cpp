/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen. `OnEnable`
 * and `OnDisable` maintain the shared list that `All` sorts and `Main` searches. The measures are
 * worked out anew from the fields, the object's position and the screen size, so changes count at
 * once.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

std::vector<Handle<Camera>>& EnabledCameras() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

uint32_t OpaquePixel(Color color) {
    // Alpha is ignored: pure red gives 0xffff0000.
    const auto channel = [](float value) { return static_cast<uint32_t>(RoundToInt(Clamp01(value) * 255)); };
    return 0xff000000u | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

} // namespace

DESCRIBE(Camera) {
    FIELDS(OrthographicSize, Viewport, Background, Depth, Stage);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : EnabledCameras())
        if (camera) cameras.push_back(camera);
    // Stable, so cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Camera* Camera::Main() {
    // `WasSet` is asked instead of the handle, so a camera whose stage is gone does not pass for
    // one that shows the world.
    for (Camera* camera : All())
        if (!camera->Stage.WasSet()) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    // Also clears out handles whose camera no longer exists.
    std::erase_if(EnabledCameras(), [this](const Camera* camera) { return !camera || camera == this; });
}

Rect Camera::PixelRect() const {
    return {Viewport.Min * Screen::Size(), Viewport.Max * Screen::Size()};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty viewport would otherwise divide by zero.
    return pixels.IsEmpty() ? 1 : pixels.Width() / pixels.Height();
}

Rect Camera::WorldRect() const {
    return Rect::Around(Object().Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ViewOnto(PixelRect()).Apply(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((point - pixels.Min) / pixels.Size());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = WorldRect();
    return (point - view.Min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect view = WorldRect();
    return view.Min + point * view.Size();
}

// Height alone sets the scale. With size 5 on 1280 by 720 pixels it is 72 per unit; an object at
// (2, 1) gives the offset (496, 288), which puts that point at the centre, (640, 360).
Affine Camera::ViewOnto(const Rect& pixels) const {
    const float scale = pixels.Height() / (2 * OrthographicSize);
    return Affine::Scaling(scale, pixels.Centre() - Object().Position() * scale);
}

Picture Camera::Photograph(Vec2i size) {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->Photograph(*this, size) : Picture(size.x, size.y, OpaquePixel(Background));
}

} // namespace tarnhold
