#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class InputValues;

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

    tarnhold::InputValues* InputValues = nullptr;

private:
    void OnUpdate() override;

    Vec2 _dragStartPosition{0};
};

} // namespace tarnhold
