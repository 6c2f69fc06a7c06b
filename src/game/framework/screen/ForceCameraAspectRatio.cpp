/*
 * Each frame, shrinks the camera's viewport around the screen's centre until it has the wanted
 * shape.
 */
#include "game/framework/screen/ForceCameraAspectRatio.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {

DESCRIBE(ForceCameraAspectRatio) {
    FIELDS(Width, Height);
}

void ForceCameraAspectRatio::OnUpdate() {
    auto* camera = Object().Get<Camera>();
    if (!camera) return;
    // At 16:9, a 2000 by 1000 screen gives 1.125, so the width shrinks to 0.889.
    const float excess = (Screen::Size().x / Screen::Size().y) / (Width / Height);
    camera->Viewport = Rect::Around(Vec2(0.5f), excess < 1 ? Vec2(1, excess) : Vec2(1 / excess, 1));
}

} // namespace tarnhold
