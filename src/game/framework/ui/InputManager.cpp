#include "game/framework/ui/InputManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/config/Constants.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {
namespace {

/// Of the main camera's width.
constexpr float LongestDrag = 0.1875f;
/// Presses and releases are announced before anything else acts on them.
constexpr int BeforeTheGame = -500;

} // namespace

DESCRIBE(InputManager) {
    schema.UpdateOrder(BeforeTheGame);
}

Vec2 InputManager::TouchPosition() {
    return Input::PointerPosition();
}

Vec2 InputManager::TouchPositionInWorld() {
    return TransitionManager::Instance->MainCamera->ScreenToWorld(TouchPosition());
}

bool InputManager::UserIsDragging() const {
    // The engine keeps where the press went down, already in the frame's pointer events that come before updates.
    return Input::PointerHeld() &&
           Distance(Input::PressPosition(), TouchPosition()) > Constants::Reference().MinDragThreshold;
}

float InputManager::BattleDragDistance() {
    return BattleAimOrigin() ? Length(DragDirection()) : 0;
}

float InputManager::ClampedDragDistance(float maxDragDistance) {
    return Clamp(BattleDragDistance(), 0, maxDragDistance);
}

Vec2 InputManager::DragDirection() {
    const std::optional<Vec2> origin = BattleAimOrigin();
    return origin ? *origin - TouchPosition() : TouchPosition();
}

float InputManager::MaxDragDistance() {
    return TransitionManager::Instance->MainCamera->PixelRect().Width() * LongestDrag;
}

void InputManager::OnLeftMousePressedInvoke() {
    OnLeftMousePressed();
}

void InputManager::OnLeftMouseReleasedInvoke() {
    OnLeftMouseReleased();
}

void InputManager::OnUpdate() {
    if (Input::PointerWentDown()) OnLeftMousePressedInvoke();
    if (Input::PointerWentUp()) OnLeftMouseReleasedInvoke();
}

} // namespace tarnhold
