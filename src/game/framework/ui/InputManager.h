#pragma once

#include "core/Question.h"
#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

/// Turns the primary pointer into events, and answers the position and drag questions of the builder and the battle.
class InputManager final : public ImmortalSingletonBase<InputManager> {
public:
    static void Describe(Schema<InputManager>& schema);

    static inline Event<> OnLeftMousePressed;
    static inline Event<> OnLeftMouseReleased;

    /// Screen pixels from the lower left corner.
    static Vec2 TouchPosition();
    /// As the main camera sees it.
    static Vec2 TouchPositionInWorld();
    /// Whether the pointer is held and has left the place of its press.
    bool UserIsDragging() const;

    /// Pixels from the battle's aim origin to the pointer; 0 outside a battle.
    static float BattleDragDistance();
    static float ClampedDragDistance(float maxDragDistance);
    /// From the pointer to the battle's aim origin; outside a battle, the pointer's position.
    static Vec2 DragDirection();

    /// The longest aiming drag, in pixels; it follows the width of the main camera.
    static float MaxDragDistance();

    /// Where the battle measures a drag from, in screen pixels; empty outside a battle. The battle answers.
    static inline constinit Question<std::optional<Vec2>> BattleAimOrigin;

    static void OnLeftMousePressedInvoke();
    static void OnLeftMouseReleasedInvoke();

private:
    void OnUpdate() override;
};

} // namespace tarnhold
