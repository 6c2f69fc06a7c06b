#pragma once

#include "engine/render/Drawable.h"

namespace tarnhold {

NAMED_ENUM(CanvasSpace, Screen, World);

/// The root of a piece of interface.
/// On the screen it covers the window, is at least 960x720 units large (720 tall on any screen from 4:3 to the widest),
/// and is drawn over the world; the world positions of its objects are screen pixels. In the world it has its
/// `UiRect`'s size and cameras draw it. Canvases are drawn by `SortingOrder`, and among equals the one shown last is on
/// top. A canvas inside a screen canvas is laid out like any other object, and only changes the order.
class Canvas final : public Drawable {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Screen pixels to one unit of a screen canvas.
    static float ScreenScale();
    /// The enabled canvases that lie in no other, in the order they were shown.
    static std::vector<Canvas*> Roots();
    /// The outermost canvas on or above the object; null when there is none.
    static Canvas* RootOf(const SceneObject& object);

    /// From the space of an object on any canvas to the screen.
    static Affine ToScreen(const SceneObject& object);

    /// Nothing for a world canvas that no camera shows.
    std::optional<Affine> WorldToScreen() const;

    Scope DrawingScope() const override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;

    CanvasSpace Space = CanvasSpace::Screen;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnhold
