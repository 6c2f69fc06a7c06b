#pragma once

#include "engine/render/Affine.h"
#include "engine/render/pictures/Picture.h"
#include "engine/scene/Component.h"

namespace tarnhold {

/// An upright, orthographic view of the world, centred on its object. Every enabled camera draws each frame, in order
/// of `Depth`. All its measures work without a window.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The enabled cameras, lowest `Depth` first.
    static std::vector<Camera*> All();
    /// The first of them that shows the world rather than a `Stage`; null when there is none.
    static Camera* Main();

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// What is in view, in world units.
    Rect WorldRect() const;

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// The viewport runs from 0 at the lower left to 1 at the upper right.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    /// The mapping from the world onto `pixels`.
    Affine ViewOnto(const Rect& pixels) const;

    /// Draws this camera's view alone, enabled or not, off screen. Without a window it shows only the background.
    Picture Photograph(Vec2i size);

    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    /// The part of the screen to draw on, 0..1.
    Rect Viewport{{0, 0}, {1, 1}};
    /// Painted first, except by a camera with a stage.
    Color Background = Color::Black();
    int Depth = 0;
    /// If set, the camera draws only this object and what is below it, and no camera without a stage draws them.
    Handle<SceneObject> Stage;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnhold
