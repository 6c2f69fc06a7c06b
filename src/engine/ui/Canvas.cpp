/*
 * Tracks the enabled canvases and works out how their space maps to the screen. `RootOf` decides
 * which canvas governs an object, and `Roots` and `ToScreen` build on it. The drawing itself is
 * left to `DisplayList`.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/DisplayList.h"

namespace tarnhold {
namespace {

std::vector<Canvas*> enabledCanvases;

} // namespace

DESCRIBE(Canvas) {
    schema.Base<Drawable>();
    schema.Needs<UiRect>();
    FIELDS(Space);
}

float Canvas::ScreenScale() {
    // A 1920x1080 screen over 960x720 gives the ratios 2 and 1.5. The smaller one wins, so the
    // canvas is 1280x720 units. The lower limit of 1 pixel keeps the scale above zero.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / Vec2(Screen::SmallestInterface);
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots = enabledCanvases;
    // `RootOf` also counts disabled canvases, so an enabled canvas inside a disabled one is no
    // root.
    std::erase_if(roots, [](const Canvas* canvas) { return RootOf(canvas->Object()) != canvas; });
    return roots;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (Canvas* canvas = above->Get<Canvas>()) root = canvas;
    return root;
}

Affine Canvas::ToScreen(const SceneObject& object) {
    const Canvas* root = RootOf(object);
    return (root ? root->WorldToScreen().value_or(Affine{}) : Affine{}) * Affine::Of(object.WorldPose());
}

std::optional<Affine> Canvas::WorldToScreen() const {
    if (Space == CanvasSpace::Screen) return Affine{};
    const Camera* viewer = Camera::Main();
    // A camera whose stage holds this canvas takes precedence over the main one; if several do,
    // the last counts.
    for (const Camera* camera : Camera::All())
        if (camera->Stage && Object().IsWithin(*camera->Stage)) viewer = camera;
    return viewer ? std::optional(viewer->ViewOnto(viewer->PixelRect())) : std::nullopt;
}

Drawable::Scope Canvas::DrawingScope() const {
    return Space == CanvasSpace::Screen ? Scope::OutsideWorld : Scope::DrawsAllBelow;
}

void Canvas::Draw(Painter& painter, const Affine& worldToScreen) {
    DisplayList::OfWorldCanvas(*this, worldToScreen).Draw(painter);
}

void Canvas::OnEnable() {
    if (!Object().Get<UiRect>()) Object().Add<UiRect>();
    // Enabling a canvas again puts it at the end, and so on top of its equals.
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

} // namespace tarnhold
